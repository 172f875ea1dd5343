// Part and texture rings: where their buttons sit and turn, how many swatches a material list
// gives, and what a ring button's model keeps of its catalogue template.
#include "editor/menus/part_ring.h"

#include "creature/materials/creature_materials.h"
#include "creature/materials/renderers.h"
#include "creature/scene/part_catalogue_scene.h"
#include "editor/menus/ring_button.h"
#include "editor/menus/widget_place.h"
#include "editor/parts/placed_part.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace vantrel::editor {
namespace {

// These tests build part and texture rings from inactive templates, run frames and inspect the
// buttons that appear. A ring reads its settings and template when it first runs, so they are
// assigned before the first Frames call. The tests follow a button from its place on the circle,
// through the model drawn over it, to the catalogue template that the model is copied from.
// Creature materials are reached through a current instance, which the swatch test replaces with
// its own.
std::shared_ptr<engine::Texture> Plain() { return std::make_shared<engine::Texture>(platform::Image(2, 2)); }

class Rings : public engine_test::RuntimeFixture {
protected:
    // The template is switched off so that it does not appear as a button itself. Anything a test
    // adds to it before the first frame, such as a size or a model, is there for the ring to copy.
    engine::Object& Template(engine::Object& parent, const char* name) {
        engine::Object& templ = world().CreateObject(name, &parent);
        templ.AddComponent<engine::ui::RectTransform>();
        templ.SetActive(false);
        return templ;
    }
};

TEST_F(Rings, APartRingPlacesEachButtonOnItsCircleTurnedOutward) {
    engine::Object& ring = world().CreateObject("Ring");
    ring.AddComponent<engine::ui::RectTransform>();
    auto& view = ring.AddComponent<ChastiView>();
    view.chasti = {0, 1, 2, 3, 4, 5, 6};
    view.r = 200;
    view.ugl = 0.5f;
    view.ugl0 = 0;
    view.obj0 = Template(ring, "Button").SelfRef();
    Frames(1);
    ASSERT_EQ(view.chastiView.size(), 7u);
    engine::Object& last = view.chastiView[6]->GetObject();
    EXPECT_EQ(last.Name(), "name6");
    const glm::vec3 at = LocalPositionOf(last);
    // Button i sits at the angle ugl0 + i * ugl, here 6 * 0.5 = 3 radians, and both coordinates
    // are negated: x is about 198 and y about -28.2.
    EXPECT_NEAR(at.x, -200 * std::cos(3.0f), 1e-3f);
    EXPECT_NEAR(at.y, -200 * std::sin(3.0f), 1e-3f);
    EXPECT_EQ(at.z, -55.0f);
    EXPECT_NEAR(last.transform.LocalEulerAngles().z, 270.0f, 0.01f);

    // Turning the ring turns its buttons about its centre.
    ring.transform.SetLocalEulerAngles({0, 0, -90});
    // The view places its buttons again when it updates, so the turn shows in their positions
    // after a frame has run.
    Frames(1);
    const glm::vec3 turned = LocalPositionOf(last);
    // A turn of -90 degrees takes (x, y) to (y, -x), so about (198, -28.2) becomes (-28.2, -198).
    EXPECT_NEAR(turned.x, at.y, 1e-2f);
    EXPECT_NEAR(turned.y, -at.x, 1e-2f);
}

// The model a ring button shows stands on the button in the very frame the ring turns: the press
// lands where the button is drawn, and the player aims at the model.
TEST_F(Rings, AButtonsModelStaysOnItsButtonInTheFrameTheRingTurns) {
    // This must match the size passed to WorldToScreen below, or the two screen positions could
    // not be compared.
    engine::ui::Canvas::SetScreenSize({1280, 720});
    engine::Object& lens = world().CreateObject("Main Camera");
    auto& camera = lens.AddComponent<engine::Camera>();
    engine::Object& canvasObject = world().CreateObject("Canvas");
    canvasObject.AddComponent<engine::ui::RectTransform>();
    auto& canvas = canvasObject.AddComponent<engine::ui::Canvas>();
    canvas.mode = engine::ui::CanvasMode::CameraSpace;
    canvas.camera = engine::Ref<engine::Camera>(camera);
    canvas.referenceResolution = {0, 0};
    engine::Object& ring = world().CreateObject("Ring", &canvasObject);
    auto& ringRect = ring.AddComponent<engine::ui::RectTransform>();
    // The ring's centre is pinned to the canvas corner and has no size, so the buttons need
    // positive coordinates to be on screen. Button 1 is at -2.6 + 0.5 = -2.1 radians, which places
    // it near (151, 259). Turns of -20 and -45 degrees keep it in that quadrant.
    ringRect.SetAnchors({0, 0}, {0, 0});
    ringRect.sizeDelta = {0, 0};
    auto& view = ring.AddComponent<ChastiView>();
    view.chasti = {0, 1, 2};
    view.r = 300;
    view.ugl = 0.5f;
    view.ugl0 = -2.6f;
    engine::Object& templ = Template(ring, "Button");
    templ.GetComponent<engine::ui::RectTransform>()->sizeDelta = {90, 90};
    // The model is a child of the template, so each button made from it brings its own copy.
    world().CreateObject("Model", &templ).AddComponent<WidgetModel>();
    view.obj0 = templ.SelfRef();
    Frames(2);
    ASSERT_EQ(view.chastiView.size(), 3u);
    const engine::ui::RectTransform& button = *view.chastiView[1];
    const auto model = button.GetObject().GetComponentInChildren<WidgetModel>();
    ASSERT_TRUE(model);

    for (const float turn : {-20.0f, -45.0f}) {
        ring.transform.SetLocalEulerAngles({0, 0, turn});
        // A single frame is the point of the test. A model one frame behind would still stand
        // where the button was before the turn; at radius 300 a 20 degree step is about 104
        // pixels, far beyond the half pixel allowed.
        Frames(1);
        canvas.Refresh();  // as it is drawn, and as the next press is tested against
        const glm::vec2 drawn = canvas.CanvasToScreen(button.CanvasRect().Centre());
        const glm::vec3 shown = camera.WorldToScreen(model->GetObject().transform.Position(), {1280.0f, 720.0f});
        EXPECT_NEAR(shown.x, drawn.x, 0.5f) << turn;
        EXPECT_NEAR(shown.y, drawn.y, 0.5f) << turn;
    }
}

TEST_F(Rings, ATextureRingOverNineMaterialsShowsEightSwatches) {
    CreatureMaterialSetUp setUp;
    for (int i = 0; i < 3; ++i) setUp.textures.push_back(Plain());
    setUp.maskaTelo = Plain();
    CreatureMaterials::SetCurrent(std::make_shared<CreatureMaterials>(setUp));
    // The expected eight swatches mean something only for a list of nine, so the test stops here
    // if the setup yields another count.
    ASSERT_EQ(CreatureMaterials::Current().materialChasti().size(), 9u);
    engine::Object& ring = world().CreateObject("ColorC");
    ring.AddComponent<engine::ui::RectTransform>();
    auto& colours = ring.AddComponent<MonstrColors>();
    colours.monstr = false;
    colours.color0 = Template(ring, "Swatch").SelfRef();
    Frames(1);
    ASSERT_EQ(colours.swatches.size(), 8u);
    // Names count from zero, so the eighth and last swatch is name7.
    EXPECT_EQ(colours.swatches.back()->GetObject().Name(), "name7");
}

// A ring button shows its part's model and nothing that acts: the template's placed-part
// component and every one of its colliders (more than a dozen here) stay behind.
TEST_F(Rings, ARingButtonsModelKeepsNoColliderOfItsTemplate) {
    engine::Object& catalogueObject = world().CreateObject(ChastiTelaScene::kObjectName);
    catalogueObject.SetActive(false);
    auto& catalogue = catalogueObject.AddComponent<ChastiTelaScene>();
    catalogue.game = false;
    engine::Object& templ = world().CreateObject("Template", &catalogueObject);
    templ.SetActive(false);
    templ.AddComponent<Cube>();
    for (int k = 0; k < 15; ++k) {
        engine::Object& box = world().CreateObject("Box" + std::to_string(k), &templ);
        box.AddComponent<engine::Collider>();
    }
    engine::Object& model = world().CreateObject("Model", &templ);
    model.AddComponent<engine::MeshRenderer>();
    // The ring button finds its template by position in this list, so num = 0 below refers to this
    // one.
    catalogue.obj = {templ.SelfRef()};

    engine::Object& button = world().CreateObject("Button");
    button.AddComponent<engine::ui::RectTransform>();
    auto& ringButton = button.AddComponent<ButtonObj>();
    ringButton.num = 0;
    Frames(2);
    engine::Object* shown = ringButton.obj.TryGet();
    // The preview is made while the frames run, so the test stops here if there is none, before
    // the pointer is used.
    ASSERT_NE(shown, nullptr);
    EXPECT_EQ(shown->Name(), ButtonObj::kPreviewName);
    // Passing true includes inactive objects, so a collider that was merely hidden would still be
    // found. The mesh renderer check below guards the other side: stripping must leave the visible
    // model in place.
    EXPECT_TRUE(shown->GetComponentsInChildren<engine::Collider>(true).empty());
    EXPECT_FALSE(shown->GetComponentInChildren<Cube>(true));
    EXPECT_TRUE(shown->GetComponentInChildren<engine::MeshRenderer>(true));
    // The template keeps everything it had.
    EXPECT_EQ(templ.GetComponentsInChildren<engine::Collider>(true).size(), 15u);
    EXPECT_TRUE(templ.GetComponent<Cube>());
}

}  // namespace
}  // namespace vantrel::editor
