/*
 * Checks how MultitouchControl hands pointers to the objects under them. Each step reads the SDL
 * input first and then runs a runtime frame, in which the router calls ClickDown, ClickMove and
 * ClickUp on the IMultiTouch component it found. Every call carries a list with one slot per
 * pointer, and a slot that does not apply holds noTouch. Two recorders, one on a creature's body
 * and one on the default object, keep the calls for the tests to compare.
 */
#include "framework/input/multitouch_control.h"

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/input/input_manager.h"
#include "sdl_input_fixture.h"

namespace MyFramework {
namespace {

/// Records every call it gets.
class Recorder : public engine::Component, public IMultiTouch {
public:
    struct Call {
        char kind;
        std::vector<glm::vec2> touch;
    };
    std::vector<Call> calls;
    void ClickDown(const std::vector<glm::vec2>& t) override { calls.push_back({'d', t}); }
    void ClickMove(const std::vector<glm::vec2>& t) override { calls.push_back({'m', t}); }
    void ClickUp(const std::vector<glm::vec2>& t) override { calls.push_back({'u', t}); }
    // Searches from the newest call backwards; an empty list means that no call of this kind was
    // made.
    std::vector<glm::vec2> Last(char kind) const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call)
            if (call->kind == kind) return call->touch;
        return {};
    }
};

/// The left half of the screen (x below 400) holds the body of a creature whose collider is a
/// child object; the right half is empty water.
class HalfPicker : public PointerPicker {
public:
    engine::Ref<engine::Object> body, collider;
    engine::Ref<engine::Object> First2D(glm::vec2) override { return nullptr; }
    std::optional<Hit> First3D(glm::vec2 screen, float distance, int) override {
        if (screen.x >= 400 || distance > 100.0f) return std::nullopt;
        // The hit names both the collider and its body. Only the body has a Recorder, so a router
        // that used the collider would not reach the creature.
        return Hit{collider, body, {screen, 0}};
    }
    glm::vec3 ScreenToWorld(glm::vec2 screen) override { return {screen, 0}; }
};

class MultitouchControlTest : public testing_support::SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        auto& world = runtime.GetWorld();
        auto& body = world.CreateObject("Body");
        auto& collider = world.CreateObject("Collider", &body);
        creature = &body.AddComponent<Recorder>();
        auto& water = world.CreateObject("Water");
        fallback = &water.AddComponent<Recorder>();
        picker->body = body.SelfRef();
        picker->collider = collider.SelfRef();
        InputManager::SetPointerPicker(picker);
        auto& control = world.CreateObject("Touches").AddComponent<MultitouchControl>();
        // Pointers over empty water go to this object instead of being dropped.
        control.defaultTouch = water.SelfRef();
        router = &control;
    }
    void TearDown() override {
        InputManager::SetPointerPicker(nullptr);
        SdlInputTest::TearDown();
    }
    // The input frame has to come first, or the router would work on the pointers of the step
    // before.
    void Step() {
        Frame();
        runtime.RunFrame();
    }

    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    std::shared_ptr<HalfPicker> picker = std::make_shared<HalfPicker>();
    // Plain pointers to components that the runtime's world owns; they are valid only as long as
    // their objects live.
    Recorder* creature = nullptr;
    Recorder* fallback = nullptr;
    MultitouchControl* router = nullptr;
};

TEST_F(MultitouchControlTest, PointersGoToTheBodyUnderThemOrToTheDefaultAndLeaveWhenReleased) {
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Finger(SDL_FINGERDOWN, 2, 600, 100);
    Step();
    ASSERT_EQ(router->touchNow.size(), 2u);
    EXPECT_EQ(creature->Last('d'), std::vector<glm::vec2>{glm::vec2(100, 100)});
    EXPECT_EQ(fallback->Last('d'), std::vector<glm::vec2>{glm::vec2(600, 100)});
    // The finger is down and not up, so its slot in the up list is filled with noTouch rather than
    // left out.
    EXPECT_EQ(creature->Last('u'), std::vector<glm::vec2>{MultitouchControl::noTouch});

    Finger(SDL_FINGERMOTION, 1, 150, 100);
    Step();
    // On the second step the finger is held, so its position moves from the down list to the move
    // list.
    EXPECT_EQ(creature->Last('d'), std::vector<glm::vec2>{MultitouchControl::noTouch});
    EXPECT_NEAR(creature->Last('m').at(0).x, 150.0f, 1e-3);

    Finger(SDL_FINGERUP, 1, 150, 100);
    Step();
    EXPECT_NEAR(creature->Last('u').at(0).x, 150.0f, 1e-3);
    ASSERT_EQ(router->touchNow.size(), 1u);  // the body let go; the water still holds the other finger
}

TEST_F(MultitouchControlTest, APointerPressedWhereAnotherWasReleasedFollowsTheStaleSlot) {
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Finger(SDL_FINGERDOWN, 2, 200, 100);
    Step();
    Finger(SDL_FINGERUP, 1, 100, 100);
    Step();
    Finger(SDL_FINGERDOWN, 3, 300, 300);
    Step();
    // Finger 2 still holds the body, so the slot of the released finger 1 stays. Finger 3 is added
    // at index 2, and the down list reads noTouch, noTouch, (300, 300).
    const auto down = creature->Last('d');
    ASSERT_EQ(down.size(), 3u);
    EXPECT_EQ(down[0], MultitouchControl::noTouch);
    EXPECT_EQ(down[1], MultitouchControl::noTouch);
    EXPECT_NEAR(down[2].x, 300.0f, 1e-3);
}

TEST_F(MultitouchControlTest, TheLeftMouseButtonIsHeldLikeAFinger) {
    Mouse(true, SDL_BUTTON_LEFT, 50, 50);
    Step();
    // No event is sent for this step: a button that is merely held must still be reported as a
    // move.
    Step();
    ASSERT_EQ(router->touchId.size(), 1u);
    EXPECT_EQ(router->touchId[0], std::vector<int>{-2});
    EXPECT_EQ(creature->Last('m'), std::vector<glm::vec2>{glm::vec2(50, 50)});
    Mouse(false, SDL_BUTTON_LEFT, 50, 50);
    Step();
    // The last pointer has gone, so the body's entry is removed as well.
    EXPECT_TRUE(router->touchNow.empty());
}

}  // namespace
}  // namespace MyFramework
