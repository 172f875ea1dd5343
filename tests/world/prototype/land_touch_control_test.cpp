/*
 * Checks how GameLandTouchControl gives fingers one of two roles, the stick or the camera, and
 * feeds later touches to the role that their finger id holds. The tests pass touch lists straight
 * to Route; an id of -1 in touchJoy or touchCamera means that the role is free. The stick and
 * camera results are read from static fields, so they do not belong to one instance.
 */
#include "world/prototype/land_touch_control.h"

#include "engine/scene/object.h"
#include "framework/core/my_screen.h"
#include "support/runtime_fixture.h"

namespace prototype_test {
namespace {

using engine::TouchPhase;
using vantrel::GameLandTouchControl;
using vantrel::JoyLandGame;

class LandTouchControl : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        MyFramework::MyScreen::width = 1280;
        auto& rig = world().CreateObject("Rig");
        joy = &rig.AddComponent<JoyLandGame>();
        camera = &rig.AddComponent<vantrel::CameraControlGameLand>();
        auto& yaw = world().CreateObject("Yaw", &rig);
        camera->controlY = yaw.SelfRef();
        control = &rig.AddComponent<GameLandTouchControl>();
        control->joy = engine::Ref<JoyLandGame>(joy);
        control->cameraControl = engine::Ref<vantrel::CameraControlGameLand>(camera);
        Frames(1);
    }
    // Route splits the given width of 1000 at x = 500; the MyScreen::width of 1280 set above
    // serves the stick's radius instead.
    void Route(std::vector<GameLandTouchControl::LandTouch> touches, GameLandTouchControl::OverUi overUi = {}) {
        control->Route(touches, 1000.0f, overUi);
    }

    JoyLandGame* joy = nullptr;
    vantrel::CameraControlGameLand* camera = nullptr;
    GameLandTouchControl* control = nullptr;
};

TEST_F(LandTouchControl, FingersTakeTheCameraOnTheRightAndTheStickElsewhereWhileFree) {
    Route({{0, {500, 100}, TouchPhase::Began}});  // exactly the middle: the stick
    EXPECT_EQ(control->touchJoy, 0);
    EXPECT_EQ(control->touchCamera, -1);
    Route({{1, {800, 100}, TouchPhase::Began}, {2, {900, 100}, TouchPhase::Began}});
    EXPECT_EQ(control->touchCamera, 1);  // the second right-hand finger finds both roles taken
    Route({{1, {850, 100}, TouchPhase::Moved}});
    EXPECT_FLOAT_EQ(vantrel::CameraControlGameLand::localEulerAnglesY.y, 10.0f);  // 50 px x 0.2
    Route({{0, {500, 140}, TouchPhase::Cancelled}});                              // cancelled: keeps its role and feeds it
    EXPECT_EQ(control->touchJoy, 0);
    // The finger went from (500, 100) to (500, 140), straight up, hence a sine of 1.
    EXPECT_FLOAT_EQ(JoyLandGame::sin, 1.0f);
    Route({{2, {900, 100}, TouchPhase::Ended}});  // a finger with no role ends: nothing changes
    EXPECT_EQ(control->touchJoy, 0);
    // Both fingers end in one list, so each role has to be released on its own; freeing the stick
    // also clears down.
    Route({{0, {500, 140}, TouchPhase::Ended}, {1, {850, 100}, TouchPhase::Ended}});
    EXPECT_EQ(control->touchJoy, -1);
    EXPECT_EQ(control->touchCamera, -1);
    EXPECT_FALSE(JoyLandGame::down);
}

TEST_F(LandTouchControl, WhileTheFirstPointerLiesOnTheUiNoRoleChangesHandsOrIsFed) {
    // Only id 5 counts as lying on the UI, and only the first touch of a list decides, so the two
    // mixed calls below differ in outcome merely because their fingers are listed in another
    // order.
    const auto onUi = [](int id) { return id == 5; };
    Route({{0, {100, 100}, TouchPhase::Began}}, onUi);
    Route({{5, {800, 100}, TouchPhase::Began}, {0, {100, 160}, TouchPhase::Moved}}, onUi);  // first on the UI: all ignored
    EXPECT_EQ(control->touchCamera, -1);
    // Finger 0 holds the stick, yet its move of 60 px was dropped with the rest of the list, so
    // the deflection is still 0.
    EXPECT_FLOAT_EQ(JoyLandGame::r, 0.0f);
    Route({{0, {100, 160}, TouchPhase::Moved}, {5, {800, 100}, TouchPhase::Began}}, onUi);  // first off it: all routed
    EXPECT_EQ(control->touchCamera, 5);
    EXPECT_GT(JoyLandGame::r, 0.0f);
}

}  // namespace
}  // namespace prototype_test
