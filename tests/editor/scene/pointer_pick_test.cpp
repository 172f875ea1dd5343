/*
 * Checks picking objects with the mouse or a finger, from SDL events to the picked object. The
 * fixture pushes an event, lets the input layer read it, then runs one scene frame in which
 * MouseButton reacts. The results are read from static members of MouseButton, so they belong to
 * the class and not to one camera, while touchId is read from the component. Repeated presses on
 * one spot depend on the presses before them, so the order of steps within a test matters.
 */
#include "editor/scene/pointer_pick.h"

#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"
#include "framework/input/sdl_input_fixture.h"
#include "support/runtime_fixture.h"

namespace vantrel::editor {
namespace {

/// A camera looking along +z at three boxes stacked behind each other under the screen's left
/// half, and the pick on the camera; presses come through real SDL mouse events.
class MouseButtonTest : public MyFramework::testing_support::SdlInputTest {
protected:
    void SetUp() override {
        SdlInputTest::SetUp();
        MyFramework::MyScreen::width = 800;
        MyFramework::MyScreen::height = 600;
        engine::Object& camera = world().CreateObject("Camera");
        camera.transform.SetPosition({0, 0, -10});
        // The screen is 600 pixels high and shows 6 world units, so a pixel is 0.01 units. Screen
        // x 200 is 200 pixels left of the middle, which gives -2, where the boxes stand.
        camera.AddComponent<engine::Camera>().orthographicSize = 3.0f;
        pick = engine::Ref<MouseButton>(&camera.AddComponent<MouseButton>());
        for (int i = 0; i < 3; ++i) {
            engine::Object& box = world().CreateObject("Box" + std::to_string(i));
            // The z values are 2, 1 and 0 with the camera at -10, so a press meets Box2, then
            // Box1, then Box0.
            box.transform.SetPosition({-2, 0, float(2 - i)});  // the last one made is the nearest
            box.AddComponent<engine::Collider>(engine::physics3d::BoxShape{{0, 0, 0}, {1, 1, 0.5f}});
            boxes.push_back(box.SelfRef());
        }
        Step();
    }

    engine::World& world() { return runtime.GetWorld(); }
    /// One frame: the events pushed so far are read, then the scene runs.
    void Step() {
        // Input must be read before the scene runs, or the scene would see a press one Step late.
        SdlInputTest::Frame();
        runtime.RunFrame();
    }
    void Press(int x, int y) {
        Mouse(true, SDL_BUTTON_LEFT, x, y);
        Step();
    }
    void Release(int x, int y) {
        Mouse(false, SDL_BUTTON_LEFT, x, y);
        Step();
    }
    // Press and release take a frame each, so after a Click the flags show the release while obj
    // still holds the pick.
    void Click(int x, int y) {
        Press(x, y);
        Release(x, y);
    }
    engine::Ref<engine::Object> Box(int i) const { return boxes[std::size_t(i)]; }

    // Members are built in declaration order: the clock has to come before the runtime that is
    // constructed from it.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::Ref<MouseButton> pick;
    std::vector<engine::Ref<engine::Object>> boxes;
};

constexpr int kOnStack[2] = {200, 300};  // (-2, 0) in world units
constexpr int kOnEmpty[2] = {600, 300};

TEST_F(MouseButtonTest, PressesOnAStackWalkThroughItNearestFirstAndEmptySpaceStartsAgain) {
    Press(kOnStack[0], kOnStack[1]);
    EXPECT_TRUE(MouseButton::push);
    EXPECT_TRUE(MouseButton::touch);
    EXPECT_EQ(MouseButton::obj, Box(2)) << "the nearest first";
    EXPECT_EQ(MouseButton::firstObj, Box(2));
    Release(kOnStack[0], kOnStack[1]);
    EXPECT_TRUE(MouseButton::up);
    EXPECT_FALSE(MouseButton::push);
    EXPECT_FALSE(MouseButton::touch);

    // The first press already took Box2, so these clicks continue the walk and wrap round after
    // the farthest box.
    std::vector<engine::Ref<engine::Object>> picked;
    for (int press = 0; press < 3; ++press) {
        Click(kOnStack[0], kOnStack[1]);
        picked.push_back(MouseButton::obj);
    }
    EXPECT_EQ(picked, (std::vector{Box(1), Box(0), Box(2)})) << "second, third, then the first again";
    EXPECT_EQ(MouseButton::lastObj, Box(2));
    EXPECT_EQ(MouseButton::firstObj, Box(2)) << "the walk's first pick stays";

    // This leaves the walk at Box1. Had the press on empty space not reset it, the last click
    // would pick Box0 instead of Box2.
    Click(kOnStack[0], kOnStack[1]);  // now at the second
    Press(kOnEmpty[0], kOnEmpty[1]);
    EXPECT_FALSE(MouseButton::push);
    EXPECT_FALSE(MouseButton::touch);
    EXPECT_FALSE(MouseButton::obj);
    EXPECT_FALSE(MouseButton::lastObj);
    Release(kOnEmpty[0], kOnEmpty[1]);
    Click(kOnStack[0], kOnStack[1]);
    EXPECT_EQ(MouseButton::obj, Box(2)) << "after empty space a walk starts at the nearest again";
}

TEST_F(MouseButtonTest, APartSunkInTheBodyIsPickedBeforeTheBody) {
    // The body's front is nearer the camera than the middle of the eye sitting in it.
    engine::Object& body = world().CreateObject("Body");
    // The two layers are what sets the eye before the body here, since distance alone could favour
    // the body.
    body.SetLayer(MyFramework::LayerMasks::kCreature);
    body.transform.SetPosition({2, 0, 0});
    body.AddComponent<engine::Collider>(engine::physics3d::BoxShape{{0, 0, 0}, {2, 2, 2}});
    engine::Object& eye = world().CreateObject("Eye");
    eye.SetLayer(MyFramework::LayerMasks::kPartCreature);
    eye.transform.SetPosition({2, 0, -0.5f});
    eye.AddComponent<engine::Collider>(engine::physics3d::BoxShape{{0, 0, 0}, {0.5f, 0.5f, 0.5f}});
    Step();
    // This point is (2, 0) in world units, where the body and the eye now stand, so it is not
    // empty in this test.
    Click(kOnEmpty[0], kOnEmpty[1]);
    EXPECT_EQ(MouseButton::obj, eye.SelfRef()) << "the eye, not the body round it";
    Click(kOnEmpty[0], kOnEmpty[1]);
    EXPECT_EQ(MouseButton::obj, body.SelfRef()) << "a second press reaches the body";
}

TEST_F(MouseButtonTest, APressOverTheInterfaceIsNotTrackedAndOtherPointersWaitForTheRelease) {
    Click(kOnStack[0], kOnStack[1]);
    // From here every pointer counts as being over the interface. Without this, the press on empty
    // space would clear the pick.
    MyFramework::InputManager::SetPointerOverUiTest([](int) { return true; });
    Press(kOnEmpty[0], kOnEmpty[1]);
    EXPECT_FALSE(MouseButton::push);
    EXPECT_EQ(MouseButton::obj, Box(2)) << "a press over the interface keeps the pick";
    Release(kOnEmpty[0], kOnEmpty[1]);
    EXPECT_FALSE(MouseButton::up) << "nothing was tracked";
    // The test function is set on the class and stays until replaced; left in place it would also
    // cover the finger press below.
    MyFramework::InputManager::SetPointerOverUiTest(nullptr);

    Finger(SDL_FINGERDOWN, 1, float(kOnEmpty[0]), float(kOnEmpty[1]));
    Step();
    const int finger = pick->touchId;
    // A finger is tracked even when it hits nothing. That is why the mouse press below is ignored
    // although a box lies under it.
    EXPECT_NE(finger, -1) << "the finger is tracked";
    EXPECT_FALSE(MouseButton::obj) << "the finger pressed on empty space";
    Press(kOnStack[0], kOnStack[1]);
    EXPECT_FALSE(MouseButton::push) << "a second pointer is ignored while the first is held";
    EXPECT_FALSE(MouseButton::obj);
    Finger(SDL_FINGERUP, 1, float(kOnEmpty[0]), float(kOnEmpty[1]));
    Step();
    EXPECT_TRUE(MouseButton::up) << "the finger's release";
    // -1 means no pointer is tracked. The mouse button is still down here, yet it is not taken
    // over once the finger lifts.
    EXPECT_EQ(pick->touchId, -1);
}

}  // namespace
}  // namespace vantrel::editor
