// Turning a ring by dragging round its centre.
#include "editor/menus/ring_rotator.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/keyboard_focus.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_fixture.h"

#include <cmath>
#include <gtest/gtest.h>

#include <cmath>

namespace vantrel::editor {
namespace {

TEST(RingRotator, ThePointerAngleIsMeasuredFromUpwardsAndGrowsAnticlockwise) {
    const glm::vec2 centre{400, 300};
    const float degree = 180.0f / (22.0f / 7.0f) / (180.0f / 3.14159265f);  // pi taken as 22/7
    struct Case {
        glm::vec2 pointer;
        float angle;
    } cases[] = {
        {{400, 400}, 0}, {{300, 300}, 90}, {{500, 300}, -90}, {{300, 400}, 45}, {{400, 200}, -180},
    };
    for (const Case& c : cases) EXPECT_NEAR(PointerAngle(c.pointer, centre), c.angle * degree, 0.2f) << c.angle;
    // On the centre itself the angle is still a number.
    EXPECT_FALSE(std::isnan(PointerAngle(centre, centre)));
}

class RingTurning : public engine_test::UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        engine::Object& canvas = world().CreateObject("Canvas");
        canvas.AddComponent<engine::ui::Canvas>().referenceResolution = {0, 0};
        ring = &Widget(canvas, "Ring", {0, 0});
        corner = &Widget(canvas, "Corner", {600, 500});
        rotator = &canvas.AddComponent<RotetionC>();
        rotator->rod = ring->SelfRef();
        rotator->tr = corner->SelfRef();
        rotator->cy = 1;
        rotator->minRot = -100;
        rotator->maxRot = 0;
        Frame();
    }
    engine::Object& Widget(engine::Object& parent, const char* name, glm::vec2 at) {
        engine::Object& object = world().CreateObject(name, &parent);
        auto& rect = object.AddComponent<engine::ui::RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.sizeDelta = {10, 10};
        rect.anchoredPosition = at;
        return object;
    }
    float Z() const { return rotator->CurrentZ(); }
    /// A drag from `from` to `to` in ten steps.
    void Drag(glm::vec2 from, glm::vec2 to) {
        MouseMove(from.x, from.y, false);
        MouseButton(true, from.x, from.y);
        Frame();
        for (int step = 1; step <= 10; ++step) {
            glm::vec2 at = from + (to - from) * (static_cast<float>(step) / 10.0f);
            MouseMove(at.x, at.y, true);
            Frame();
        }
        MouseButton(false, to.x, to.y);
        Frame();
    }

    engine::Object* ring = nullptr;
    engine::Object* corner = nullptr;
    RotetionC* rotator = nullptr;
};

TEST_F(RingTurning, ADragRoundTheCentreTurnsTheRingWithinItsLimits) {
    rotator->koefDvid = 0;  // no drift in this test
    // The ring turns by as much as the pointer's angle round its centre changed.
    const glm::vec2 from{700, 400}, to{1000, 100};
    const float turn = PointerAngle(to, {0, 0}) - PointerAngle(from, {0, 0});
    ASSERT_LT(turn, -20.0f);
    Drag(from, to);
    EXPECT_NEAR(Z(), turn, 0.1f);  // pointer positions are whole pixels
    // Past its lower limit it stays there.
    ring->transform.SetLocalEulerAngles({0, 0, -90});
    Drag(from, to);
    EXPECT_NEAR(Z(), -100.0f, 0.01f);
}

TEST_F(RingTurning, ADragThatStartsOutsideTheTouchAreaDoesNotTurnTheRing) {
    rotator->koefDvid = 0;
    Drag({500, 400}, {1000, 100});  // left of the corner
    EXPECT_NEAR(Z(), 0.0f, 1e-3f);
    Drag({700, 600}, {1000, 100});  // above it
    EXPECT_NEAR(Z(), 0.0f, 1e-3f);
}

TEST_F(RingTurning, AnIdleRingDriftsTwoDegreesASecondAndTurnsBackAtItsLimits) {
    Frames(60);
    EXPECT_NEAR(Z(), -2.0f, 0.05f);
    Frames(60 * 50);
    EXPECT_GE(Z(), -100.0f);
    EXPECT_LE(Z(), 0.0f);
    EXPECT_EQ(rotator->koefDvid, -1.0f);  // it reached -100 and turned back
}

TEST_F(RingTurning, AMouseRestingOverTheRingHoldsItsDrift) {
    // Resting in the touch area, the pointer keeps the button it aims at under it.
    MouseMove(700, 400, false);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Z(), 0.0f, 1e-4f);
    // Moved off the ring, the drift goes on.
    MouseMove(100, 400, false);
    for (int i = 0; i < 60; ++i) Frame();
    EXPECT_NEAR(Z(), -2.0f, 0.05f);
}

TEST_F(RingTurning, AKeyboardFocusOnOneOfItsButtonsHoldsItsDrift) {
    // Drift would move the framed button away and reorder Tab's walk round the ring.
    engine::Object& button = Widget(*ring, "Button", {50, 50});
    auto& press = button.AddComponent<engine::ui::Button>();
    engine::Object& elsewhere = Widget(ring->Parent() ? *ring->Parent() : *ring, "Elsewhere", {900, 100});
    auto& other = elsewhere.AddComponent<engine::ui::Button>();
    Frame();
    engine::ui::KeyboardFocus::SetFocus(engine::Ref<engine::ui::Selectable>(&press));
    Frames(60);
    ASSERT_EQ(engine::ui::KeyboardFocus::Focused().TryGet(), &press);
    EXPECT_NEAR(Z(), 0.0f, 1e-4f);
    // The keys on another widget: the ring drifts on.
    engine::ui::KeyboardFocus::SetFocus(engine::Ref<engine::ui::Selectable>(&other));
    Frames(60);
    ASSERT_EQ(engine::ui::KeyboardFocus::Focused().TryGet(), &other);
    EXPECT_NEAR(Z(), -2.0f, 0.05f);
}

TEST_F(RingTurning, ARingWhoseLimitsMeetDoesNotDrift) {
    rotator->minRot = rotator->maxRot = 0;
    Frames(120);
    EXPECT_EQ(Z(), 0.0f);
}

TEST_F(RingTurning, ArrowsOnARingButtonTurnTheRingWithinItsLimits) {
    rotator->koefDvid = 0;
    rotator->OnMoveKey({1, 0});
    EXPECT_NEAR(Z(), -RotetionC::kKeyStep, 1e-3f);
    for (int press = 0; press < 20; ++press) rotator->OnMoveKey({0, 1});
    EXPECT_NEAR(Z(), -100.0f, 1e-3f);
    rotator->OnMoveKey({-1, 0});
    EXPECT_NEAR(Z(), -100.0f + RotetionC::kKeyStep, 1e-3f);
}

}  // namespace
}  // namespace vantrel::editor
