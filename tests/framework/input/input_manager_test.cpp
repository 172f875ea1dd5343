/*
 * Feeds real SDL events through the input system and reads them back through the static
 * InputManager queries. Fingers get ids from 0 in the order they went down, whatever their SDL id,
 * while the left and right mouse buttons are -2 and -3. Two hooks shape the answers: the UI test
 * hides covered pointers, and the picker names the objects under new ones. Both hooks are static,
 * so the fixture removes them after each test.
 */
#include "framework/input/input_manager.h"

#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "sdl_input_fixture.h"

namespace MyFramework {
namespace {

/// Objects laid out by screen column: x below 400 is the plant (2D, layer 10) over the water
/// (3D, layer 4); x from 400 is empty. Counts its picks.
class ColumnPicker : public PointerPicker {
public:
    explicit ColumnPicker(engine::World& world) : plant(world.CreateObject("Plant")), water(world.CreateObject("Water")) {
        plant->SetLayer(10);
        water->SetLayer(4);
    }
    // Takes no layer mask, unlike First3D, so a caller has to filter the plant by layer itself.
    engine::Ref<engine::Object> First2D(glm::vec2 screen) override {
        ++picks;
        return screen.x < 400 ? plant : nullptr;
    }
    std::optional<Hit> First3D(glm::vec2 screen, float, int mask) override {
        ++picks;
        if (screen.x >= 400 || (mask & (1 << 4)) == 0) return std::nullopt;
        // The depth of 7 tells a real hit point apart from ScreenToWorld, which gives depth 0.
        return Hit{water, nullptr, {screen.x, screen.y, 7}};
    }
    glm::vec3 ScreenToWorld(glm::vec2 screen) override { return {screen.x, screen.y, 0}; }

    engine::Ref<engine::Object> plant, water;
    int picks = 0;
};

class InputManagerTest : public testing_support::SdlInputTest {
protected:
    void TearDown() override {
        InputManager::SetPointerOverUiTest(nullptr);
        InputManager::SetPointerPicker(nullptr);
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
    // Finger 1 and the right button are covered by the UI and drop out. Finger 2 keeps its id and
    // does not move up to fill the gap.
    EXPECT_EQ(InputManager::GetAllTouchDownId(), (std::vector<int>{0, 2, -2}));
    EXPECT_EQ(InputManager::GetTouchDownId(false), 0);
    EXPECT_EQ(InputManager::IsTouchDownType(), TouchType::FINGER_TOUCH);
    EXPECT_TRUE(InputManager::IsPointerOverGameObject(1));
    EXPECT_TRUE(InputManager::IsPointerOverGameObject(-3));
    EXPECT_EQ(InputManager::GetTouchPosition(2), glm::vec2(500, 500));
    EXPECT_EQ(InputManager::GetTouchPosition(-2), glm::vec2(10, 20));
    // Neither 7 nor -1 names a pointer here, so both give the default position instead of failing.
    EXPECT_EQ(InputManager::GetTouchPosition(7), InputManager::defaultPosition);
    EXPECT_EQ(InputManager::GetTouchPosition(-1), InputManager::defaultPosition);
}

TEST_F(InputManagerTest, ReleasesAreReportedPerPointerAndAFailingUiTestCountsAsNotCovered) {
    InputManager::SetPointerOverUiTest([](int) -> bool { throw std::runtime_error("no event system"); });
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Mouse(true, SDL_BUTTON_LEFT, 10, 20);
    Frame();
    // The UI test throws for every pointer, yet both presses are still reported.
    EXPECT_EQ(InputManager::GetAllTouchDownId(), (std::vector<int>{0, -2}));
    EXPECT_FALSE(InputManager::IsTouchUp());
    Finger(SDL_FINGERUP, 1, 100, 100);
    Frame();
    EXPECT_TRUE(InputManager::IsTouchUp(0));
    // A release belongs to its own pointer: the mouse button is still held, while the call without
    // an id answers for any pointer.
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
    // -1 means that no pointer went down in this frame.
    EXPECT_EQ(InputManager::GetTouchDownId(true), -1);
    Mouse(true, SDL_BUTTON_LEFT, 1, 1);
    Frame();
    EXPECT_EQ(InputManager::IsTouchDownType(), TouchType::MOUSE_LEFT_TOUCH);
}

TEST_F(InputManagerTest, ObjectsUnderNewPointersArePickedOnceAFrameAndFilteredByLayer) {
    engine::ManualClock clock;
    engine::FrameTime time(clock);
    engine::World world(time);
    auto picker = std::make_shared<ColumnPicker>(world);
    InputManager::SetPointerPicker(picker);
    Finger(SDL_FINGERDOWN, 1, 100, 100);
    Finger(SDL_FINGERDOWN, 2, 600, 100);
    Mouse(true, SDL_BUTTON_LEFT, 50, 10);
    Mouse(true, SDL_BUTTON_RIGHT, 50, 10);  // the mouse gets one entry, the left button's
    Frame();
    const int grass = 1 << 10, water = 1 << 4;
    EXPECT_EQ(InputManager::GetGameObjectTouched2D(0, grass), picker->plant);
    // The plant is the first 2D collider and its layer 10 is not in the mask. The query gives
    // nothing rather than looking further.
    EXPECT_FALSE(InputManager::GetGameObjectTouched2D(0, water));  // the first collider is outside the mask
    EXPECT_FALSE(InputManager::GetGameObjectTouched2D(1, grass));
    EXPECT_EQ(InputManager::GetGameObjectTouched2D(-2, grass), picker->plant);
    EXPECT_FALSE(InputManager::GetGameObjectTouched2D(-3, grass));
    EXPECT_EQ(InputManager::GetGameObjectTouched3D(-2, water), picker->water);
    // The earlier queries have already caused the picks for this frame. Repeating them must be
    // answered from the stored results, so the count may not rise.
    const int picksInFrame = picker->picks;
    InputManager::GetGameObjectTouched2D(0, grass);
    InputManager::GetGameObjectTouched3D(0, water);
    EXPECT_EQ(picker->picks, picksInFrame);
    EXPECT_EQ(InputManager::GetTouchPositionInWorld(0, water), glm::vec3(100, 100, 7));
    // Finger 1 is at x 600, where nothing is hit, so the position falls back to ScreenToWorld with
    // depth 0.
    EXPECT_EQ(InputManager::GetTouchPositionInWorld(1, water), glm::vec3(600, 100, 0));
    EXPECT_EQ(InputManager::GetTouchPositionInWorld(9, water), glm::vec3(0));  // no such pointer
    // Picks at a given screen position rather than for a pointer. The plant covers the same spot,
    // but the mask leaves just the water.
    EXPECT_EQ(InputManager::GetGameObject({10, 10}, water), picker->water);
    Frame();
    EXPECT_FALSE(InputManager::GetGameObjectTouched2D(0, grass));  // held, not new
}

}  // namespace
}  // namespace MyFramework
