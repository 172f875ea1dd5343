/*
 * Feeds made-up display readings through MyScreen into the components that resize a canvas and fit
 * a panel to the safe area, then checks what they wrote after some frames. MyScreen holds its
 * source statically, so the fixture installs one per reading and clears it on destruction.
 */
#include "framework/ui-effects/canvas_scaling.h"

#include "engine/ui/canvas.h"
#include "support/runtime_fixture.h"

using namespace MyFramework;

namespace {

class CanvasScaling : public engine_test::RuntimeFixture {
protected:
    void Screen(int w, int h, MyScreen::Rect safe) {
        // The reading is captured by value because the source is called after Screen has returned.
        MyScreen::SetSource([=] { return MyScreen::Reading{w, h, safe}; });
        MyScreen::Update();
    }
    ~CanvasScaling() override { MyScreen::SetSource({}); }
};

}  // namespace

TEST_F(CanvasScaling, AFourByThreeDisplayShrinksTheCanvasOnce) {
    Screen(1024, 768, {0, 0, 1024, 768});
    auto& object = world().CreateObject("Canvas");
    auto& canvas = object.AddComponent<engine::ui::Canvas>();
    // Read before MyScaleCanvas is added, since that component overwrites it.
    const glm::vec2 reference = canvas.referenceResolution;
    object.AddComponent<MyScaleCanvas>();
    // A second frame would expose repeated scaling: the divisor would be 0.5625 instead of 0.75.
    Frames(2);
    EXPECT_FLOAT_EQ(MyScaleCanvas::scaleCanvas, 0.75f);
    EXPECT_FLOAT_EQ(canvas.referenceResolution.x, reference.x / 0.75f);
}

TEST_F(CanvasScaling, EachSafeAreaScalesTheListedObjectsFromTheirOriginalScale) {
    Screen(2400, 1080, {0, 0, 2400, 1026});
    auto& icon = world().CreateObject("Icon");
    icon.transform.SetLocalScale(glm::vec3(2.0f));
    auto& panel = world().CreateObject("Panel");
    // The panel stays inactive while its fields are filled in. Activating it applies the safe area
    // at once, as the checks before the first frame show: 1026/1080 = 0.95, and 0.95 x 2 = 1.9 for
    // the icon.
    panel.SetActive(false);
    panel.AddComponent<engine::ui::RectTransform>();
    auto& bounds = panel.AddComponent<SetCanvasBounds>();
    bounds.typeBouns = TypeBouns::VerticallyOnly;
    bounds.scale = {icon.SelfRef()};
    panel.SetActive(true);
    auto rect = panel.GetComponent<engine::ui::RectTransform>();
    EXPECT_NEAR(rect->anchorMax.y, 0.95f, 1e-6f);
    EXPECT_NEAR(icon.transform.LocalScale().y, 1.9f, 1e-5f);

    Frames(3);  // unchanged: not applied again
    EXPECT_NEAR(icon.transform.LocalScale().y, 1.9f, 1e-5f);
    Screen(2400, 1080, {0, 54, 2400, 972});  // a new safe area of 0.9
    Frames(1);
    EXPECT_NEAR(icon.transform.LocalScale().x, 1.8f, 1e-5f);  // 0.9 x 2, not 0.9 x 1.9
    // An empty reading puts the anchors and the icon's original scale of 2 back instead of keeping
    // the last 0.9.
    Screen(0, 0, {0, 0, 0, 0});  // no screen: no division by zero
    Frames(1);
    EXPECT_EQ(rect->anchorMin, glm::vec2(0.0f));
    EXPECT_FLOAT_EQ(icon.transform.LocalScale().x, 2.0f);
}
