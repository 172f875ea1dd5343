/*
 * Plays the View and Hide animations of a ViewImages panel frame by frame and checks alpha, scale,
 * activation and the two callbacks. The panel's Alpha is the progress of the fade, and each
 * graphic is drawn at that progress times its own full alpha: rootAlpha for the backdrop, the
 * built alpha for the children. View restarts the progress at zero; Hide runs it down and
 * deactivates the object when it ends.
 */
#include "framework/ui-effects/fade_panel.h"

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "support/runtime_fixture.h"

#include <cmath>

using namespace MyFramework;

namespace {

// The callbacks capture nothing and count here, so SetUp must zero both counters before each test.
int saves = 0;
int clicks = 0;

class FadePanel : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        saves = clicks = 0;
        auto& object = world().CreateObject("NewPart");
        backdrop = &object.AddComponent<engine::ui::Image>();
        auto& box = world().CreateObject("Box", &object);
        box.AddComponent<engine::ui::RectTransform>();
        tile = &world().CreateObject("Tile", &box).AddComponent<engine::ui::Image>();
        // An alpha below 1 tells a fade to the tile's own value apart from a fade to fully opaque.
        tile->colour.a = 0.6f;
        caption = &world().CreateObject("Caption", &box).AddComponent<engine::ui::Text>();
        panel = &object.AddComponent<ViewImages>();
        panel->rootImage = engine::Ref<engine::ui::Image>(backdrop);
        panel->rootAlpha = 0.8f;
        panel->rootObject = box.GetComponent<engine::ui::RectTransform>();
        panel->onNeedSave = engine::Callback<>([] { ++saves; });
        panel->clickSound = engine::Callback<>([] { ++clicks; });
        object.SetActive(false);
    }
    // The pop scales rootObject, the inner box, and not the panel that holds the backdrop.
    float Scale() const { return panel->rootObject->GetObject().transform.LocalScale().x; }

    engine::ui::Image* backdrop = nullptr;
    engine::ui::Image* tile = nullptr;
    engine::ui::Text* caption = nullptr;
    ViewImages* panel = nullptr;
};

}  // namespace

TEST_F(FadePanel, ViewFadesInAndPopsFromEightTenthsAtEveryTimeScaleTheGameUses) {
    Frames(1);  // the clock's first frame has no length yet
    for (double scale : {1.0, 0.0001, 0.0}) {
        SCOPED_TRACE(scale);
        runtime.Time().SetTimeScale(scale);
        // Each pass starts hidden again, so View has to activate the panel and restart the fade at
        // every time scale.
        panel->GetObject().SetActive(false);
        panel->View();
        EXPECT_TRUE(panel->GetObject().ActiveSelf());
        EXPECT_FLOAT_EQ(backdrop->colour.a, 0.0f);
        Frames(1);  // the next frame takes the first step, 8/60 of the way
        EXPECT_NEAR(panel->Alpha(), 8.0f / 60.0f, 1e-4f);
        // After one step the progress is about 0.133, so the backdrop is at 0.8 x 0.133 = 0.107
        // and the tile at 0.6 x 0.133 = 0.08.
        EXPECT_NEAR(backdrop->colour.a, 0.8f * panel->Alpha(), 1e-5f);
        EXPECT_NEAR(tile->colour.a, 0.6f * panel->Alpha(), 1e-5f) << "an image fades to its own alpha";
        EXPECT_NEAR(caption->colour.a, panel->Alpha(), 1e-5f);
        float last = Scale();
        EXPECT_GT(last, 0.8f);
        // The bound of 60 frames ends the loop even if the fade never finishes; the check after it
        // then fails.
        for (int i = 0; i < 60 && panel->Fading(); ++i) {
            Frames(1);
            EXPECT_FALSE(std::isnan(Scale()));
            EXPECT_GE(Scale(), last - 1e-6f) << "the pop only grows";
            last = Scale();
        }
        EXPECT_FALSE(panel->Fading());
        EXPECT_FLOAT_EQ(backdrop->colour.a, 0.8f);
        EXPECT_FLOAT_EQ(tile->colour.a, 0.6f);
        EXPECT_FLOAT_EQ(Scale(), 1.0f);
    }
    EXPECT_EQ(clicks, 0);
}

TEST_F(FadePanel, HideClicksFadesOutGrowingToAQuarterMoreAndSavesOnlyWhenAsked) {
    panel->View();
    Frames(60);
    panel->Hide();
    // The click sounds inside Hide itself, before a frame has run.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(saves, 0);
    Frames(2);
    EXPECT_GT(Scale(), 1.0f);
    Frames(60);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
    EXPECT_FLOAT_EQ(backdrop->colour.a, 0.0f);
    EXPECT_FLOAT_EQ(Scale(), 1.25f);

    // With needSave set, onNeedSave also runs inside Hide, so the count is checked before the fade
    // has ended.
    panel->needSave = true;
    panel->View();
    Frames(60);
    EXPECT_FLOAT_EQ(tile->colour.a, 0.6f) << "each View fades to the alpha the panel was built with";
    panel->Hide();
    EXPECT_EQ(saves, 1);
    Frames(60);
    EXPECT_FALSE(panel->GetObject().ActiveSelf());
}

TEST_F(FadePanel, ABackdropWithoutAlphaStillFadesOutFromWhatIsDrawnAndAViewStopsAHide) {
    // With a full alpha of 0 the backdrop is drawn at 0 throughout, so dividing drawn alpha by
    // rootAlpha cannot recover the progress.
    panel->rootAlpha = 0.0f;
    panel->View();
    Frames(60);
    panel->Hide();
    Frames(3);
    ASSERT_TRUE(panel->Fading());
    EXPECT_GT(panel->Alpha(), 0.3f) << "it fades from the drawn alpha, not from 0/0";
    EXPECT_FALSE(std::isnan(panel->Alpha()));
    // View in the middle of a hide drops the progress to zero instead of continuing from the
    // current alpha.
    panel->View();
    EXPECT_FLOAT_EQ(panel->Alpha(), 0.0f);
    Frames(60);
    EXPECT_TRUE(panel->GetObject().ActiveSelf()) << "the stopped hide does not deactivate it later";
    EXPECT_FLOAT_EQ(tile->colour.a, 0.6f);
}

TEST_F(FadePanel, ARendererFadesItsOwnCopyOfASharedMaterial) {
    auto shared = std::make_shared<engine::Material>(nullptr);
    shared->SetColour("_Color", {1, 0, 0, 1});
    auto& model = world().CreateObject("Model", &panel->GetObject()).AddComponent<engine::MeshRenderer>();
    model.material = shared;
    // The first frame has no length, so two frames give one step. The model is then still nearly
    // transparent, clearly apart from the shared material's alpha of 1.
    panel->View();
    Frames(2);
    EXPECT_NE(model.material, shared);
    EXPECT_NEAR(model.material->GetVector("_Color")->a, panel->Alpha(), 1e-5f);
    EXPECT_FLOAT_EQ(shared->GetVector("_Color")->a, 1.0f) << "what else draws with it is untouched";
}
