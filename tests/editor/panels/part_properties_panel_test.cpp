/*
 * Drives the Svoictva part panel together with the controller's sliders. A test selects a part
 * through obj, or a catalogue preview through magaz and objChast, then sets smena and runs frames
 * while the panel slides out, refills and returns. The static pos, posC and panel0Pos hold where
 * the panel, the part sliders and the preview frame should be, while PanelAt reads where the panel
 * has got to. Other tests edit material keys through the slot number svetNum, which counts from 1
 * and is static, so they set it themselves.
 */
#include "editor/panels/part_properties_panel.h"

#include "editor/menus/widget_place.h"
#include "editor/panels/part_panel_controller.h"
#include "editor/parts/placed_part.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/canvas_scaling.h"
#include "support/runtime_fixture.h"

namespace vantrel::editor {
namespace {

constexpr glm::vec3 kBodySlidersRest{16.0f, 16.0f, 0.0f};

/// The part panel with its three companion panels and the controller's sliders.
class PartPanel : public engine_test::RuntimeFixture {
protected:
    PartPanel() {
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        engine::Object& camera = world().CreateObject("Main Camera");
        controller = &camera.AddComponent<CubeC>();
        controller->sliderObjSize = Slider("Size");
        controller->sliderObjPov = Slider("Turn");
        engine::Object& bodySliders = Widget("BodySliders");
        // Must be set before the constructor's first frame, when the panel records its rest
        // positions; a later change would not be part of them.
        bodySliders.GetComponent<engine::ui::RectTransform>()->anchoredPosition = {kBodySlidersRest.x, kBodySlidersRest.y};
        engine::Object& panelObject = Widget("PanelChar");
        panel = &panelObject.AddComponent<Svoictva>();
        panel->slidersMon = bodySliders.SelfRef();
        panel->sliders = Widget("PartSliders").SelfRef();
        panel->toblack = Widget("PreviewFrame").SelfRef();
        panel->nameText = engine::Ref<engine::ui::Text>(&world().CreateObject("Name").AddComponent<engine::ui::Text>());
        Frames(1);  // the panel reads its rest positions
    }

    engine::Object& Widget(const char* name) {
        engine::Object& object = world().CreateObject(name);
        object.AddComponent<engine::ui::RectTransform>();
        return object;
    }
    engine::Ref<engine::ui::Slider> Slider(const char* name) {
        auto& slider = world().CreateObject(name).AddComponent<engine::ui::Slider>();
        // The full range is needed for the slider values checked below, whose middle is 127.5.
        slider.maxValue = 255;
        return engine::Ref<engine::ui::Slider>(&slider);
    }
    Cube& Part(TypeDetal kind, std::size_t keys) {
        // The loop does not stop at the first match, so the last catalogue entry of the kind is
        // used. The kind must occur in the catalogue, as entry is dereferenced right after the
        // loop.
        const vantrel::Cube* entry = nullptr;
        for (const vantrel::Cube& e : ChastiTela::Current().objCube)
            if (e.typeDetal == kind) entry = &e;
        Cube& part = world().CreateObject(entry->nameChast).AddComponent<Cube>(*entry);
        // Gives the part exactly this many default keys, whatever the entry came with, so that the
        // slot limits in a test are known.
        part.materialsKey.assign(keys, MaterialCollectionKey{});
        return part;
    }
    glm::vec2 PanelAt() const { return panel->GetObject().GetComponent<engine::ui::RectTransform>()->anchoredPosition; }
    /// Lets the panel slide until it has refilled and come back in.
    void Settle() { Frames(60); }

    CubeC* controller = nullptr;
    Svoictva* panel = nullptr;
};

TEST_F(PartPanel, ANewSelectionSlidesOutRefillsAndComesBackButTheSameOneDoesNot) {
    Cube& part = Part(TypeDetal::Шип, 1);
    // A scale of 0.4 times the icon scale is the middle of the size slider: (127.5 / 255 + 0.5) x
    // 0.4 = 0.4.
    part.GetObject().transform.SetLocalScale(glm::vec3(part.iconScale * 0.4f));
    // Half of the 30 degree limit lies halfway between the middle and the end of the slider: 127.5
    // + 15 / 30 x 127.5 = 191.25.
    part.pow = 15;
    panel->obj = engine::Ref<Cube>(&part);
    panel->name0 = "Spike";
    panel->smena = true;
    Settle();
    EXPECT_EQ(panel->nameText->GetText(), "Spike");
    // pos is the target and PanelAt the position reached, so the two checks together show that the
    // slide has finished.
    EXPECT_EQ(Svoictva::pos, glm::vec3(0, 0, -22)) << "back in";
    EXPECT_NEAR(PanelAt().x, 0.0f, 1.0f);
    EXPECT_EQ(Svoictva::posC, Svoictva::pos0) << "a placed part brings the part sliders in";
    EXPECT_EQ(Svoictva::panel0Pos.x, Svoictva::kFrameHiddenX) << "and no preview frame";
    EXPECT_NEAR(controller->sliderObjSize->Value(), 127.5f, 1e-3f);
    EXPECT_NEAR(controller->sliderObjPov->Value(), 191.25f, 1e-3f);

    // The name changes while obj stays the same. The text still reading Spike afterwards proves
    // that the panel was not refilled, though smena was cleared.
    panel->name0 = "changed";
    panel->smena = true;
    Frames(3);
    EXPECT_EQ(Svoictva::pos, glm::vec3(0, 0, -22)) << "the same part again does not slide";
    EXPECT_FALSE(panel->smena);
    EXPECT_EQ(panel->nameText->GetText(), "Spike");

    engine::Object& preview = world().CreateObject("Preview");
    // A preview is selected with no placed part: obj is empty, magaz is set and objChast names the
    // object to show. These are in place before smena asks for the change.
    panel->obj = nullptr;
    panel->magaz = true;
    panel->objChast = preview.SelfRef();
    panel->smena = true;
    Svoictva::sdvigfl = 10.0f;  // the part's icon offset
    Settle();
    EXPECT_EQ(Svoictva::posC, Svoictva::pos0 - glm::vec3(500, 0, 0)) << "a catalogue preview keeps the part sliders out";
    EXPECT_EQ(Svoictva::panel0Pos.x, Svoictva::kFrameShownX) << "and shows the preview frame";
    // The panel moves the preview object under its frame, and its shift is 10 x 0.045 = 0.45 times
    // the canvas scale.
    EXPECT_EQ(preview.Parent(), &*panel->toblack);
    auto place = preview.GetComponent<WidgetModel>();
    ASSERT_TRUE(place);
    EXPECT_NEAR(place->worldShiftX, 10.0f * 0.045f * MyFramework::MyScaleCanvas::scaleCanvas, 1e-6f)
        << "moved by its icon offset";
    EXPECT_FALSE(panel->magaz);
}

TEST_F(PartPanel, KeyEditsStayWithinThePartsSlotsAndCopyPasteCarriesOneKey) {
    Cube& part = Part(TypeDetal::Глаз, 2);
    Cube& twin = Part(TypeDetal::Глаз, 2);
    part.childCube = engine::Ref<Cube>(&twin);
    panel->obj = engine::Ref<Cube>(&part);

    // Slot numbers start at 1, so with two keys the 3 becomes 2 and the edit lands in
    // materialsKey[1]. Without the clamp it would write past the last key.
    Svoictva::svetNum = 3;  // the slot of a part with more keys, selected before
    panel->SmenaMainScale(0.25f);
    EXPECT_EQ(Svoictva::svetNum, 2) << "clamped to this part's keys";
    EXPECT_EQ(part.materialsKey[1].scale, 0.25f);

    // The second argument is the slot, counted from 1: slot 1 changes materialsKey[0] although
    // svetNum is 2 by now.
    panel->ChangeMaterialTexture(-1, 1);
    EXPECT_EQ(part.materialsKey[0].texture, 0) << "texture -1 is stored as 0";
    panel->ChangeMaterialTexture(4, 1);
    EXPECT_EQ(twin.materialsKey[0].texture, 4) << "the twin takes it too";

    EXPECT_EQ(panel->GetConture(), 0.0f) << "all contours 0";
    const std::vector<MaterialCollectionKey> before = part.materialsKey;
    // Nothing has been copied yet in this test, so the keys saved in before must come through
    // unchanged.
    panel->PastMaterial();
    EXPECT_EQ(part.materialsKey[0].texture, before[0].texture) << "pasting without a copy does nothing";
    EXPECT_EQ(part.materialsKey[1].scale, before[1].scale);

    Svoictva::svetNum = 1;
    part.materialsKey[0].contur = 0.495f;
    part.materialsKey[0].color = {1, 0, 0, 0.2f};
    panel->CopyMaterial();
    // Copying from slot 1 and pasting into slot 2 carries over texture 4, set earlier, and the red
    // colour, whose alpha goes from 0.2 to 1.
    Svoictva::svetNum = 2;
    panel->PastMaterial();
    EXPECT_EQ(part.materialsKey[1].texture, 4);
    EXPECT_EQ(part.materialsKey[1].color, Colour(1, 0, 0, 1)) << "copies are opaque";
    EXPECT_NEAR(part.materialsKey[0].contur, 0.495f, 1e-6f) << "every key takes the pasted contour";
    // The key keeps 0.495 while GetConture reports 0.5, so the rounding happens on reading and not
    // in the stored value.
    EXPECT_NEAR(panel->GetConture(), 0.5f, 1e-6f);
}

TEST_F(PartPanel, ColoursAreRememberedPerKindAndPerIdOnce) {
    // The remembered colours are static lists that outlive a test, so the counts of 1 below need
    // them emptied first.
    Cube::ClearRememberedColours();
    Cube& part = Part(TypeDetal::Шип, 1);
    panel->obj = engine::Ref<Cube>(&part);
    Svoictva::svetNum = 1;
    panel->SmenaMainCveta00({0, 1, 0, 1});
    // The second colour for the same part must replace the first: both lists stay at one entry,
    // and that entry is blue, not green.
    panel->SmenaMainCveta00({0, 0, 1, 1});
    ASSERT_EQ(Cube::typeDetalMaterial.size(), 1u);
    ASSERT_EQ(Cube::idDetalMaterial.size(), 1u);
    EXPECT_EQ(Cube::idDetalMaterial[0].id, part.id);
    EXPECT_EQ(Cube::simlpeM.at(0).color, Colour(0, 0, 1, 1));
    EXPECT_EQ(Cube::typeDetalMaterial[0].materials.at(0).color, Colour(0, 0, 1, 1));
}

}  // namespace
}  // namespace vantrel::editor
