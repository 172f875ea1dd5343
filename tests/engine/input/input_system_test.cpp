/*
 * Checks how the input system turns SDL's event queue into a per-frame state of mouse, touches,
 * keys and controller. The tests push events, call Update once for each frame and read InputState,
 * to which they keep a reference across updates. Down and up are true for one frame, so a press
 * and release that arrive together are spread over two. Positions are in pixels with y up, while
 * SDL's y points down.
 */
#include "engine/input/input_system.h"

#include <SDL.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

/// Real SDL events pushed into SDL's queue, read by the input system as in the game.
class InputSystemTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(SDL_Init(SDL_INIT_EVENTS), 0) << SDL_GetError();
        // Created after SDL_Init and, in TearDown, destroyed before SDL_Quit, so SDL is running
        // for its whole life.
        input = std::make_unique<InputSystem>();
        input->State().SetScreenSize(1000, 500);
    }
    void TearDown() override {
        input.reset();
        SDL_Quit();
    }

    // SDL copies the event into its queue, so a local one is enough. A result of 1 means queued; 0
    // means filtered out and a negative value is an error.
    static void Push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    static void Key(Uint32 type, SDL_Scancode code) {
        SDL_Event event{};
        event.type = type;
        event.key.keysym.scancode = code;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        Push(event);
    }
    // SDL gives finger positions as fractions of the window from 0 to 1, unlike the mouse events
    // below.
    static void Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        Push(event);
    }
    static void MouseButtonEvent(Uint32 type, Uint8 button, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = button;
        event.button.x = x;
        event.button.y = y;
        Push(event);
    }

    std::unique_ptr<InputSystem> input;
};

TEST_F(InputSystemTest, TheMouseIsReadAgainstTheScreenSizeSetLast) {
    // A window resized from 1000x500 to 1024x768: y up is measured from its new bottom edge.
    input->State().SetScreenSize(1024, 768);
    MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 530, 50);
    input->Update();
    // 768 - 50 = 718; the old height of 500 would have given 450.
    EXPECT_EQ(input->State().MousePosition(), glm::vec2(530.0f, 718.0f));
    // On a screen with two pixels a point, SDL's points become pixels.
    input->State().SetScreenSize(2048, 1536, 2.0f);
    MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 530, 50);
    input->Update();
    // Both coordinates are doubled before y is turned over: 530 * 2 = 1060 and 1536 - 50 * 2 =
    // 1436.
    EXPECT_EQ(input->State().MousePosition(), glm::vec2(1060.0f, 1436.0f));
}

TEST_F(InputSystemTest, FingersGetSmallIdsAndMoveThroughTheirPhases) {
    // SDL's finger ids can be large and in no order; the state numbers fingers from 0 in the order
    // they come down.
    Finger(SDL_FINGERDOWN, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERDOWN, 77, 0.1f, 0.1f);
    input->Update();
    const InputState& state = input->State();
    ASSERT_EQ(state.Touches().size(), 2u);
    EXPECT_EQ(state.Touches()[0].fingerId, 0);
    EXPECT_EQ(state.Touches()[1].fingerId, 1);
    EXPECT_EQ(state.Touches()[0].phase, TouchPhase::Began);
    // 0.5 * 1000 = 500 and (1 - 0.25) * 500 = 375.
    EXPECT_EQ(state.Touches()[0].position, glm::vec2(500.0f, 375.0f));  // y up

    Finger(SDL_FINGERUP, 9001, 0.5f, 0.25f);
    Finger(SDL_FINGERMOTION, 77, 0.2f, 0.1f);
    input->Update();
    // A lifted finger stays in the list for one frame as Ended, so the release can be seen; its id
    // is free after that.
    EXPECT_EQ(state.FindTouch(0)->phase, TouchPhase::Ended);
    EXPECT_EQ(state.FindTouch(1)->phase, TouchPhase::Moved);

    Finger(SDL_FINGERDOWN, 5, 0.9f, 0.9f);  // takes the freed id 0
    input->Update();
    EXPECT_EQ(state.FindTouch(0)->phase, TouchPhase::Began);
    // SDL sends nothing for a finger that rests, so the phase has to change from Moved to
    // Stationary without an event.
    EXPECT_EQ(state.FindTouch(1)->phase, TouchPhase::Stationary);

    // Ids 0 and 1 are still held by SDL's fingers 5 and 77, so this one gets 2.
    Finger(SDL_FINGERDOWN, 6, 0.3f, 0.3f);
    Finger(SDL_FINGERUP, 6, 0.3f, 0.3f);  // a tap within one frame: down now, up in the next frame
    input->Update();
    ASSERT_NE(state.FindTouch(2), nullptr);
    EXPECT_EQ(state.FindTouch(2)->phase, TouchPhase::Began);
    input->Update();
    EXPECT_EQ(state.FindTouch(2)->phase, TouchPhase::Ended);
    input->Update();
    // Once its Ended frame has passed the touch is gone, and looking it up gives null.
    EXPECT_EQ(state.FindTouch(2), nullptr);
}

TEST_F(InputSystemTest, MouseButtonsWheelAndTouchCopiesOfTheMouse) {
    MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 100, 100);
    SDL_Event wheel{};
    wheel.type = SDL_MOUSEWHEEL;
    wheel.wheel.preciseY = 2.0f;
    Push(wheel);
    SDL_Event copy{};
    copy.type = SDL_MOUSEBUTTONDOWN;
    // SDL also sends mouse events made from touches, marked with this id. They must be skipped, or
    // a finger would count twice, as a touch and as a mouse button.
    copy.button.which = SDL_TOUCH_MOUSEID;
    copy.button.button = SDL_BUTTON_RIGHT;
    Push(copy);
    input->Update();
    const InputState& state = input->State();
    EXPECT_TRUE(state.MouseDown(MouseButton::Left));
    EXPECT_FALSE(state.MouseHeld(MouseButton::Right));
    // 500 - 100 = 400. The skipped copy carries position (0, 0), so this also shows that it did
    // not move the mouse.
    EXPECT_EQ(state.MousePosition(), glm::vec2(100.0f, 400.0f));
    EXPECT_FLOAT_EQ(state.Wheel().y, 2.0f);

    MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 120, 100);
    input->Update();
    EXPECT_FALSE(state.MouseDown(MouseButton::Left));
    EXPECT_TRUE(state.MouseUp(MouseButton::Left));
    // The wheel holds the movement of one frame and returns to 0 when no wheel event comes.
    EXPECT_FLOAT_EQ(state.Wheel().y, 0.0f);

    MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);  // a click within one frame
    MouseButtonEvent(SDL_MOUSEBUTTONUP, SDL_BUTTON_RIGHT, 1, 1);
    input->Update();
    EXPECT_TRUE(state.MouseDown(MouseButton::Right));
    // The release is already in the queue but is held back, so that down and up do not fall in the
    // same frame.
    EXPECT_FALSE(state.MouseUp(MouseButton::Right));
    input->Update();
    EXPECT_TRUE(state.MouseUp(MouseButton::Right));
    EXPECT_FALSE(state.MouseHeld(MouseButton::Right));
}

TEST_F(InputSystemTest, KeysTextAndTheKeyboardAxes) {
    Key(SDL_KEYDOWN, SDL_SCANCODE_D);
    Key(SDL_KEYDOWN, SDL_SCANCODE_UP);
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // The text is UTF-8, two bytes a letter, and must come out of the state unchanged.
    SDL_strlcpy(text.text.text, "жук", sizeof text.text.text);
    Push(text);
    input->Update();
    const InputState& state = input->State();
    EXPECT_TRUE(state.KeyDown(KeyFromName("d")));
    EXPECT_EQ(state.TextTyped(), "жук");
    // Letter keys and arrow keys feed the same axes: D gives +1 across and the up arrow +1
    // upwards.
    EXPECT_FLOAT_EQ(state.Axis("Horizontal"), 1.0f);
    EXPECT_FLOAT_EQ(state.Axis("Vertical"), 1.0f);
    Key(SDL_KEYDOWN, SDL_SCANCODE_LEFT);  // both directions held cancel out
    input->Update();
    // D is still held from the first frame, so it is no longer "down" but still counts as +1
    // against the left arrow's -1.
    EXPECT_FALSE(state.KeyDown(KeyFromName("d")));
    EXPECT_TRUE(state.KeyHeld(KeyFromName("d")));
    EXPECT_FLOAT_EQ(state.Axis("Horizontal"), 0.0f);
    EXPECT_TRUE(state.TextTyped().empty());
    // An unknown axis name reads as 0 and an unknown key name gives kNoKey; neither is an error.
    EXPECT_FLOAT_EQ(state.Axis("Sideways"), 0.0f);
    EXPECT_EQ(KeyName(KeyFromName("escape")), "escape");
    EXPECT_EQ(KeyFromName("esc"), kNoKey);
}

TEST_F(InputSystemTest, AKeyTappedWithinOneFrameReadsDownThenUp) {
    const KeyCode one = KeyFromName("1");
    Key(SDL_KEYDOWN, SDL_SCANCODE_1);
    Key(SDL_KEYUP, SDL_SCANCODE_1);
    input->Update();
    const InputState& state = input->State();
    EXPECT_TRUE(state.KeyDown(one));
    // Held is true in the frame of the press even though the key is already up again in SDL's
    // queue.
    EXPECT_TRUE(state.KeyHeld(one));
    EXPECT_FALSE(state.KeyUp(one));
    input->Update();
    EXPECT_FALSE(state.KeyDown(one));
    EXPECT_TRUE(state.KeyUp(one)) << "the release shows in the next frame";
    EXPECT_FALSE(state.KeyHeld(one));
    input->Update();
    EXPECT_FALSE(state.KeyUp(one));
    // Down, up and down again within one frame: seen down, then up, then down.
    Key(SDL_KEYDOWN, SDL_SCANCODE_1);
    Key(SDL_KEYUP, SDL_SCANCODE_1);
    Key(SDL_KEYDOWN, SDL_SCANCODE_1);
    Key(SDL_KEYUP, SDL_SCANCODE_1);
    input->Update();
    // One change of the key is shown per frame, and the rest wait for later updates in their
    // order.
    EXPECT_TRUE(state.KeyDown(one));
    input->Update();
    EXPECT_TRUE(state.KeyUp(one));
}

TEST_F(InputSystemTest, AVirtualGameControllerDrivesButtonsAndTheLeftStick) {
    // A virtual joystick takes the place of hardware. Its type, with the full set of axes and
    // buttons, lets SDL treat it as a game controller.
    const int device = SDL_JoystickAttachVirtual(SDL_JOYSTICK_TYPE_GAMECONTROLLER, SDL_CONTROLLER_AXIS_MAX,
                                                 SDL_CONTROLLER_BUTTON_MAX, 0);
    ASSERT_GE(device, 0) << SDL_GetError();
    SDL_Joystick* stick = SDL_JoystickOpen(device);
    ASSERT_NE(stick, nullptr);
    // The system learns of the new device in Update, so this must run before the controller's
    // values can be read.
    input->Update();
    EXPECT_EQ(input->OpenControllerCount(), 1);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_PRESSED);
    // -32767 of SDL's 16-bit axis range is full left and reads as -1.
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, -32767);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, 0);
    input->Update();
    const InputState& state = input->State();
    EXPECT_TRUE(state.PadDown(PadButton::A));
    EXPECT_NEAR(state.Axis("Horizontal"), -1.0f, 1e-4);
    EXPECT_NEAR(state.Axis("Vertical"), 0.0f, 1e-4);

    SDL_JoystickSetVirtualButton(stick, SDL_CONTROLLER_BUTTON_A, SDL_RELEASED);
    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTX, 3000);  // inside the dead zone
    input->Update();
    EXPECT_TRUE(state.PadUp(PadButton::A));
    // 3000 of 32767 is about 0.09, which must read as exactly 0 so that a stick slightly off
    // centre moves nothing.
    EXPECT_FLOAT_EQ(state.Axis("Horizontal"), 0.0f);

    SDL_JoystickSetVirtualAxis(stick, SDL_CONTROLLER_AXIS_LEFTY, -32767);  // pushed up
    input->Update();
    // SDL's stick y grows downwards, so the negative value has to be turned over to give a
    // positive axis.
    EXPECT_GT(state.Axis("Vertical"), 0.9f);
    SDL_JoystickClose(stick);
    SDL_JoystickDetachVirtual(device);
}

TEST_F(InputSystemTest, AnyButtonListenerFiresOnceForTheFirstButtonAndHooksRunAfterEveryUpdate) {
    int hookRuns = 0;
    // The hook runs once for each Update, whether or not a button was pressed; the two updates
    // below give 2.
    input->AddAfterUpdateHook([&] { ++hookRuns; });
    std::vector<std::string> heard;
    auto listener = input->CallOnceOnAnyButtonPress([&](const ButtonControl& c) { heard.push_back(c.Path()); });
    // Both presses arrive in the same frame. The listener hears the mouse button, which came
    // first, and is then used up, so neither Q nor the later W reaches it.
    MouseButtonEvent(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 1, 1);
    Key(SDL_KEYDOWN, SDL_SCANCODE_Q);
    input->Update();
    Key(SDL_KEYDOWN, SDL_SCANCODE_W);
    input->Update();
    EXPECT_EQ(heard, std::vector<std::string>{"mouse/right"});
    EXPECT_FALSE(listener.Active());
    EXPECT_EQ(hookRuns, 2);

    auto disposed = input->CallOnceOnAnyButtonPress([&](const ButtonControl& c) { heard.push_back(c.Path()); });
    // Disposed before anything is pressed, this listener never fires and the list keeps its single
    // entry.
    disposed.Dispose();
    Key(SDL_KEYDOWN, SDL_SCANCODE_E);
    input->Update();
    EXPECT_EQ(heard.size(), 1u);
}

}  // namespace
}  // namespace engine
