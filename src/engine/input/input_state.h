#pragma once
/// One frame's input, built from SDL events: touches with small finger ids and phases, the mouse
/// and its wheel, the keyboard, game controllers and typed text. "This frame" means between two
/// `BeginFrame` calls. Positions are screen pixels with the origin at the bottom-left and y up.
/// Main thread only; fed by `InputSystem` (input_system.h) or, in tests, by `Handle` directly.

#include <array>
#include <bitset>
#include <cstdint>
#include <string>
#include <vector>

#include <glm/vec2.hpp>

#include "engine/input/key_codes.h"

union SDL_Event;

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Cancelled };

struct Touch {
    int fingerId = 0;  ///< 0 and up: the lowest id not held by another finger when it went down
    glm::vec2 position{0.0f};
    glm::vec2 delta{0.0f};
    TouchPhase phase = TouchPhase::Began;
    bool beganThisFrame = true;
    /// Lifted in the frame it went down: it ends at the start of the next frame, so that every
    /// touch is seen in the began phase once and in the ended phase once.
    bool endsNextFrame = false;
};

enum class MouseButton { Left = 0, Right = 1, Middle = 2 };

/// Buttons of a game controller, in SDL's standard layout (south face button = A, ...).
enum class PadButton {
    A, B, X, Y, Back, Guide, Start, LeftStick, RightStick, LeftShoulder, RightShoulder,
    DpadUp, DpadDown, DpadLeft, DpadRight, Count
};
enum class PadAxis { LeftX, LeftY, RightX, RightY, LeftTrigger, RightTrigger, Count };

/// Held / went down / went up, for one set of buttons. A button pressed and released within one
/// frame reads as pressed in that frame and released in the next, so that whoever saw it go down
/// also sees it come up.
template <size_t N>
struct ButtonSet {
    std::bitset<N> held, down, up, pendingUp;

    void Press(size_t i) {
        if (!held[i]) down[i] = true;
        held[i] = true;
        pendingUp[i] = false;
    }
    void Release(size_t i) {
        if (down[i]) {
            pendingUp[i] = held[i];
            return;
        }
        if (held[i]) up[i] = true;
        held[i] = false;
    }
    void NewFrame() {
        down.reset();
        up = pendingUp;
        held &= ~pendingUp;
        pendingUp.reset();
    }
};

/// A button that went down this frame, in event order; what key capture listens to.
struct PressedButton {
    enum class Device { Keyboard, Mouse, Gamepad } device = Device::Keyboard;
    int id = 0;  ///< key code, MouseButton or PadButton
};

class InputState {
public:
    /// Clears what happened in the last frame and moves the touches on: ended and cancelled ones
    /// are removed, began and moved ones become stationary until they move.
    void BeginFrame();
    /// Applies one SDL event. Events of other kinds are ignored.
    void Handle(const SDL_Event& event);

    /// The screen size in pixels, for touch positions (SDL gives them normalised) and for y-up,
    /// and the pixels a window point takes (SDL gives mouse positions in points, which a
    /// high-density screen draws with several pixels each). The window host sets both before
    /// every frame, so a resized or full-screen window takes its clicks where it draws.
    void SetScreenSize(int width, int height, float pixelsPerPoint = 1.0f);
    glm::ivec2 ScreenSize() const { return {screenWidth, screenHeight}; }

    const std::vector<Touch>& Touches() const { return touches; }
    const Touch* FindTouch(int fingerId) const;

    bool MousePresent() const { return mousePresent; }
    void SetMousePresent(bool present) { mousePresent = present; }
    glm::vec2 MousePosition() const { return mousePosition; }
    bool MouseHeld(MouseButton b) const { return mouse.held[static_cast<size_t>(b)]; }
    bool MouseDown(MouseButton b) const { return mouse.down[static_cast<size_t>(b)]; }
    bool MouseUp(MouseButton b) const { return mouse.up[static_cast<size_t>(b)]; }
    /// Wheel steps this frame; positive y scrolls away from the user.
    glm::vec2 Wheel() const { return wheel; }

    bool KeyHeld(KeyCode k) const { return InRange(k) && keys.held[static_cast<size_t>(k)]; }
    bool KeyDown(KeyCode k) const { return InRange(k) && keys.down[static_cast<size_t>(k)]; }
    bool KeyUp(KeyCode k) const { return InRange(k) && keys.up[static_cast<size_t>(k)]; }
    bool AnyKeyDown() const { return keys.down.any(); }

    /// Game controller buttons and axes, over every open controller. Axes are -1..1 with the
    /// sticks' y positive upwards, triggers 0..1.
    bool PadHeld(PadButton b) const { return pad.held[static_cast<size_t>(b)]; }
    bool PadDown(PadButton b) const { return pad.down[static_cast<size_t>(b)]; }
    bool PadUp(PadButton b) const { return pad.up[static_cast<size_t>(b)]; }
    float PadAxisValue(PadAxis axis) const;

    /// The axes "Horizontal" and "Vertical": arrows and WASD give -1, 0 or 1 and win over the
    /// left stick, which has a small dead zone. Any other name reads 0.
    float Axis(std::string_view name) const;

    /// Text typed this frame (UTF-8), and the IME's text being composed.
    const std::string& TextTyped() const { return textTyped; }
    const std::string& TextComposing() const { return textComposing; }

    const std::vector<PressedButton>& PressedThisFrame() const { return pressed; }

private:
    static bool InRange(KeyCode k) { return k > 0 && k < kKeyCodeCount; }
    void HandleFinger(const SDL_Event& event);
    void HandleController(const SDL_Event& event);
    int FreeFingerId() const;
    glm::vec2 FromWindow(float x, float y) const;
    /// A mouse position in window points, as pixels, y up.
    glm::vec2 FromWindowPoints(float x, float y) const;

    int screenWidth = 1280, screenHeight = 720;
    float pointScale = 1.0f;
    std::vector<Touch> touches;
    std::vector<std::pair<int64_t, int>> fingerIds;  // SDL finger -> our id, while down
    bool mousePresent = true;
    glm::vec2 mousePosition{0.0f};
    ButtonSet<3> mouse;
    glm::vec2 wheel{0.0f};
    ButtonSet<kKeyCodeCount> keys;
    ButtonSet<static_cast<size_t>(PadButton::Count)> pad;
    // Per controller instance: its axes; a button is held when any controller holds it.
    struct PadDevice {
        int32_t instance = 0;
        std::array<float, static_cast<size_t>(PadAxis::Count)> axes{};
        std::bitset<static_cast<size_t>(PadButton::Count)> held;
    };
    std::vector<PadDevice> pads;
    std::string textTyped, textComposing;
    std::vector<PressedButton> pressed;

    friend class InputSystem;
    PadDevice& Pad(int32_t instance);
    void RemovePad(int32_t instance);
};

}  // namespace engine
