/*
 * Exercises the grips with which a player moves and resizes on-screen controls. A press that ends
 * close to where it began is a tap and steps the control's scale; one that travels is a drag and
 * moves the control. All grips share the static flag enTouch, which lets only one of them be held
 * at a time.
 */
#include "ui/hud/ui_button_controll.h"

#include "engine/scene/object.h"
#include "engine/ui/rect_transform.h"
#include "support/runtime_fixture.h"

#include <vector>

namespace vantrel {
namespace {

/// Two controls, each with its grip.
class ControlGrip : public engine_test::RuntimeFixture {
protected:
    ControlGrip() {
        for (UIButtonControll*& grip : grips) {
            engine::Object& control = world().CreateObject("Control");
            control.AddComponent<engine::ui::RectTransform>().anchoredPosition = {100.0f, 50.0f};
            engine::Object& handle = world().CreateObject("Grip", &control);
            handle.AddComponent<engine::ui::RectTransform>();
            grip = &handle.AddComponent<UIButtonControll>();
            grip->scale0 = glm::vec3(2.0f, 2.0f, 1.0f);
        }
    }
    // The flag is static, so a test that stops in the middle of a drag would otherwise block the
    // grips of the next one.
    ~ControlGrip() override { UIButtonControll::enTouch = false; }

    engine::ui::RectTransform& Control(int i) { return *grips[i]->tr; }
    void Tap(UIButtonControll& grip) {
        grip.Down({300.0f, 300.0f}, {10.0f, 10.0f});
        // The release is 5 units from the press, (3, -4), which still counts as a tap. The drag
        // test releases about 57 units away.
        grip.Up({303.0f, 296.0f});
    }

    UIButtonControll* grips[2] = {};
};

TEST_F(ControlGrip, TenTapsGrowTheControlByTenthsThenBackToHalf) {
    std::vector<float> factors;
    for (int i = 0; i < 10; ++i) {
        Tap(*grips[0]);
        factors.push_back(grips[0]->scaleK);
    }
    const std::vector<float> expected{1.1f, 1.2f, 1.3f, 1.4f, 1.5f, 1.6f, 1.7f, 1.8f, 1.9f, 0.5f};
    ASSERT_EQ(factors.size(), expected.size());
    for (std::size_t i = 0; i < expected.size(); ++i) EXPECT_NEAR(factors[i], expected[i], 1e-5f) << i;
    // The factor multiplies scale0 on all three axes: (2, 2, 1) times 0.5.
    EXPECT_EQ(Control(0).GetObject().transform.LocalScale(), glm::vec3(1.0f, 1.0f, 0.5f)) << "half of its base scale";
    EXPECT_EQ(Control(0).anchoredPosition, glm::vec2(100.0f, 50.0f)) << "taps do not move it";
}

TEST_F(ControlGrip, ADragCarriesTheControlAndAnotherGripWaitsUntilItEnds) {
    grips[0]->Down({300.0f, 300.0f}, {110.0f, 60.0f});
    EXPECT_TRUE(UIButtonControll::enTouch);
    grips[1]->Down({500.0f, 300.0f}, {110.0f, 60.0f});
    EXPECT_FALSE(grips[1]->Dragging()) << "one drag at a time";
    grips[0]->Move({150.0f, 20.0f});
    // The pointer went from (110, 60) to (150, 20), a step of (40, -40), which is added to the
    // control's start at (100, 50).
    EXPECT_EQ(Control(0).anchoredPosition, glm::vec2(140.0f, 10.0f)) << "it keeps where the grip was taken";
    grips[0]->Up({340.0f, 260.0f});
    EXPECT_FALSE(UIButtonControll::enTouch);
    EXPECT_FLOAT_EQ(grips[0]->scaleK, 1.0f) << "a drag is no tap";
    EXPECT_EQ(Control(1).anchoredPosition, glm::vec2(100.0f, 50.0f));
    grips[1]->Down({500.0f, 300.0f}, {110.0f, 60.0f});
    EXPECT_TRUE(grips[1]->Dragging()) << "free again";
}

}  // namespace
}  // namespace vantrel
