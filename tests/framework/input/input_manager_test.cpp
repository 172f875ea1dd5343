#include "framework/input/input_manager.h"

#include "sdl_input_fixture.h"

namespace MyFramework {
namespace {

class InputManagerTest : public testing_support::SdlInputTest {
protected:
    void TearDown() override {
        InputManager::SetPointerOverUiTest(nullptr);
        SdlInputTest::TearDown();
    }
};

TEST_F(InputManagerTest, FingersAndMouseButtonsShareOnePointerSpaceAndTheUiHidesPointers) {
    InputManager::SetPointerOverUiTest([](int pointer) { return pointer == 1 || pointer == -2; });
    Finger(SDL_FINGERDOWN, 40, 100, 100);
    Finger(SDL_FINGERDOWN, 41, 300, 300);  // id 1: over a button
    Finger(SDL_FINGERDOWN, 42, 500, 500);
    Mouse(true, SDL_BUTTON_LEFT, 10, 20);
    Mouse(true, SDL_BUTTON_RIGHT, 10, 20);  // the UI's mouse id -2 is our -3: covered
    Frame();
    EXPECT_EQ(InputManager::GetAllTouchDownId(), (std::vector<int>{0, 2, -2}));
    EXPECT_EQ(InputManager::GetTouchDownId(false), 0);
    EXPECT_EQ(InputManager::IsTouchDownType(), TouchType::FINGER_TOUCH);
    EXPECT_TRUE(InputManager::IsPointerOverGameObject(1));
    EXPECT_TRUE(InputManager::IsPointerOverGameObject(-3));
    EXPECT_EQ(InputManager::GetTouchPosition(2), glm::vec2(500, 500));
    EXPECT_EQ(InputManager::GetTouchPosition(-2), glm::vec2(10, 20));
    EXPECT_EQ(InputManager::GetTouchPosition(7), InputManager::defaultPosition);
    EXPECT_EQ(InputManager::GetTouchPosition(-1), InputManager::defaultPosition);
}

TEST_F(InputManagerTest, ReleasesAreReportedPerPointerAndAFailingUiTestCountsAsNotCovered) {
    InputManager::SetPointerOverUiTest([](int) -> bool { throw std::runtime_error("no event system"); });
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Mouse(true, SDL_BUTTON_LEFT, 10, 20);
    Frame();
    EXPECT_EQ(InputManager::GetAllTouchDownId(), (std::vector<int>{0, -2}));
    EXPECT_FALSE(InputManager::IsTouchUp());
    Finger(SDL_FINGERUP, 1, 100, 100);
    Frame();
    EXPECT_TRUE(InputManager::IsTouchUp(0));
    EXPECT_FALSE(InputManager::IsTouchUp(-2));
    EXPECT_TRUE(InputManager::IsTouchUp());
    EXPECT_EQ(InputManager::GetTouchPosition(), glm::vec2(10, 20));  // the ended touch is skipped
    Mouse(false, SDL_BUTTON_LEFT, 10, 20);
    Frame();
    EXPECT_TRUE(InputManager::IsTouchUp(-2));
    EXPECT_FALSE(InputManager::IsTouchUp(5));
}

TEST_F(InputManagerTest, EveryCallerOfAFrameGetsThatFramesPointersWhateverTheOrder) {
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Frame();
    EXPECT_TRUE(InputManager::IsTouchDown());
    // The next frame, before anything else asks: the finger is held, not new.
    Frame();
    EXPECT_FALSE(InputManager::IsTouchDown());
    EXPECT_EQ(InputManager::GetTouchDownId(true), -1);
    Mouse(true, SDL_BUTTON_LEFT, 1, 1);
    Frame();
    EXPECT_EQ(InputManager::IsTouchDownType(), TouchType::MOUSE_LEFT_TOUCH);
}

}  // namespace
}  // namespace MyFramework
