/*
 * Folds SDL events into a per-frame picture of touches, mouse, keys, controllers and text.
 * BeginFrame must run before a frame's events: it clears the one-frame data and finishes short
 * presses and taps held over from the last frame. Handle then routes each event by type, with
 * fingers and controllers going to their own handlers. Controllers keep one record per instance
 * and are merged into a shared button set, so a button comes up when the last controller holding
 * it lets go.
 */
#include "engine/input/input_state.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr float kStickDeadZone = 0.15f;

// SDL's raw range is -32768 to 32767, so -32768 / 32767 falls just below -1 and is clamped; 32767
// gives exactly 1.
float NormalisedAxis(int16_t raw) { return std::max(-1.0f, static_cast<float>(raw) / 32767.0f); }

// SDL numbers the buttons left 1, middle 2, right 3, while MouseButton has right before middle, so
// a plain subtraction would swap two of them. Other buttons give -1 and the caller drops the
// event.
int MouseIndex(uint8_t sdlButton) {
    switch (sdlButton) {
        case SDL_BUTTON_LEFT: return static_cast<int>(MouseButton::Left);
        case SDL_BUTTON_RIGHT: return static_cast<int>(MouseButton::Right);
        case SDL_BUTTON_MIDDLE: return static_cast<int>(MouseButton::Middle);
        default: return -1;
    }
}

// Opposite keys held together cancel: 1 - 1 gives 0, and Axis then falls through to the stick.
float KeyAxis(const InputState& state, KeyCode negative, KeyCode negativeAlt, KeyCode positive, KeyCode positiveAlt) {
    const bool minus = state.KeyHeld(negative) || state.KeyHeld(negativeAlt);
    const bool plus = state.KeyHeld(positive) || state.KeyHeld(positiveAlt);
    return static_cast<float>(static_cast<int>(plus) - static_cast<int>(minus));
}

}  // namespace

void InputState::BeginFrame() {
    mouse.NewFrame();
    keys.NewFrame();
    pad.NewFrame();
    wheel = {0.0f, 0.0f};
    textTyped.clear();
    pressed.clear();
    // Removal comes before the loop, because the loop marks held-over taps as Ended; the other way
    // round they would vanish before a reader saw that phase.
    std::erase_if(touches, [](const Touch& t) { return t.phase == TouchPhase::Ended || t.phase == TouchPhase::Cancelled; });
    for (Touch& touch : touches) {
        touch.phase = touch.endsNextFrame ? TouchPhase::Ended : TouchPhase::Stationary;
        touch.endsNextFrame = false;
        touch.beganThisFrame = false;
        touch.delta = {0.0f, 0.0f};
    }
}

void InputState::SetScreenSize(int width, int height, float pixelsPerPoint) {
    screenWidth = std::max(1, width);
    screenHeight = std::max(1, height);
    pointScale = pixelsPerPoint > 0.0f ? pixelsPerPoint : 1.0f;
}

glm::vec2 InputState::FromWindow(float x, float y) const { return {x, static_cast<float>(screenHeight) - y}; }

// Scaling comes before the y flip because screenHeight is in pixels: at 2 pixels per point and a
// height of 1440, point (100, 50) becomes (200, 1340).
glm::vec2 InputState::FromWindowPoints(float x, float y) const { return FromWindow(x * pointScale, y * pointScale); }

const Touch* InputState::FindTouch(int fingerId) const {
    for (const Touch& touch : touches) {
        if (touch.fingerId == fingerId) return &touch;
    }
    return nullptr;
}

// The search ends because the list is finite: with ids 0 and 2 in use it returns 1.
int InputState::FreeFingerId() const {
    for (int id = 0;; ++id) {
        const bool used = std::any_of(fingerIds.begin(), fingerIds.end(), [&](const auto& f) { return f.second == id; });
        if (!used) return id;
    }
}

void InputState::HandleFinger(const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    const glm::vec2 position = FromWindow(finger.x * static_cast<float>(screenWidth), finger.y * static_cast<float>(screenHeight));
    auto known = std::find_if(fingerIds.begin(), fingerIds.end(), [&](const auto& f) { return f.first == finger.fingerId; });
    if (event.type == SDL_FINGERDOWN) {
        if (known != fingerIds.end()) return;  // a repeated down for a finger we hold
        const int id = FreeFingerId();
        fingerIds.emplace_back(finger.fingerId, id);
        Touch touch;
        touch.fingerId = id;
        touch.position = position;
        touches.push_back(touch);
        return;
    }
    if (known == fingerIds.end()) return;
    const int id = known->second;
    auto touch = std::find_if(touches.begin(), touches.end(), [&](const Touch& t) { return t.fingerId == id; });
    if (touch == touches.end()) return;
    // Must be computed before position is overwritten. Several motion events in one frame add up,
    // and BeginFrame resets the sum.
    touch->delta += position - touch->position;
    touch->position = position;
    if (event.type == SDL_FINGERMOTION) {
        // A finger that moves in its first frame stays Began, so readers don't miss the start.
        if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
    } else {
        if (touch->beganThisFrame) {
            touch->endsNextFrame = true;
        } else {
            touch->phase = TouchPhase::Ended;
        }
        fingerIds.erase(known);
    }
}

// Creates a record on first sight of an instance. The push_back can move the vector's contents, so
// use a returned reference only until the next Pad or RemovePad call.
InputState::PadDevice& InputState::Pad(int32_t instance) {
    for (PadDevice& device : pads) {
        if (device.instance == instance) return device;
    }
    pads.push_back(PadDevice{instance});
    return pads.back();
}

// Dropping the record first lets the remaining controllers decide: a button that only the lost one
// held gets released, and Release does nothing for buttons that weren't held.
void InputState::RemovePad(int32_t instance) {
    std::erase_if(pads, [&](const PadDevice& d) { return d.instance == instance; });
    for (size_t b = 0; b < static_cast<size_t>(PadButton::Count); ++b) {
        const bool any = std::any_of(pads.begin(), pads.end(), [&](const PadDevice& d) { return d.held[b]; });
        if (!any) pad.Release(b);
    }
}

void InputState::HandleController(const SDL_Event& event) {
    if (event.type == SDL_CONTROLLERAXISMOTION) {
        if (event.caxis.axis >= static_cast<uint8_t>(PadAxis::Count)) return;
        float value = NormalisedAxis(event.caxis.value);
        // Screen y points up, SDL's stick y points down.
        if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY || event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY) value = -value;
        Pad(event.caxis.which).axes[event.caxis.axis] = value;
        return;
    }
    const size_t button = event.cbutton.button;
    if (button >= static_cast<size_t>(PadButton::Count)) return;
    PadDevice& device = Pad(event.cbutton.which);
    if (event.type == SDL_CONTROLLERBUTTONDOWN) {
        device.held[button] = true;
        // Must be tested before Press sets held. A second controller pressing an already held
        // button adds no new press.
        if (!pad.held[button]) pressed.push_back({PressedButton::Device::Gamepad, static_cast<int>(button)});
        pad.Press(button);
    } else {
        device.held[button] = false;
        const bool any = std::any_of(pads.begin(), pads.end(), [&](const PadDevice& d) { return d.held[button]; });
        if (!any) pad.Release(button);
    }
}

void InputState::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: HandleFinger(event); break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID) break;  // a finger's copy
            mousePosition = FromWindowPoints(static_cast<float>(event.motion.x), static_cast<float>(event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const int index = MouseIndex(event.button.button);
            if (event.button.which == SDL_TOUCH_MOUSEID || index < 0) break;
            mousePosition = FromWindowPoints(static_cast<float>(event.button.x), static_cast<float>(event.button.y));
            if (event.type == SDL_MOUSEBUTTONDOWN) {
                if (!mouse.held[static_cast<size_t>(index)]) pressed.push_back({PressedButton::Device::Mouse, index});
                mouse.Press(static_cast<size_t>(index));
            } else {
                mouse.Release(static_cast<size_t>(index));
            }
            break;
        }
        case SDL_MOUSEWHEEL:
            if (event.wheel.which == SDL_TOUCH_MOUSEID) break;
            wheel += glm::vec2(event.wheel.preciseX, event.wheel.preciseY) *
                     (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            const int code = event.key.keysym.scancode;
            if (!InRange(code)) break;
            if (event.type == SDL_KEYDOWN) {
                // Auto-repeat is not a new press. A key pressed, released and pressed again in one
                // frame also counts once, because held stays set until the next BeginFrame.
                if (event.key.repeat == 0 && !keys.held[static_cast<size_t>(code)]) {
                    pressed.push_back({PressedButton::Device::Keyboard, code});
                }
                keys.Press(static_cast<size_t>(code));
            } else {
                keys.Release(static_cast<size_t>(code));
            }
            break;
        }
        case SDL_TEXTINPUT:
            textTyped += event.text.text;
            // Committed text ends the composition. Unlike textTyped, textComposing outlives the
            // frame and changes only with text events.
            textComposing.clear();
            break;
        case SDL_TEXTEDITING: textComposing = event.edit.text; break;
        case SDL_CONTROLLERAXISMOTION:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: HandleController(event); break;
        case SDL_CONTROLLERDEVICEREMOVED: RemovePad(event.cdevice.which); break;
        default: break;
    }
}

// Compares magnitudes but keeps the sign: -0.8 on one controller beats 0.5 on another. A tie keeps
// the earlier controller, and with no records the result is 0.
float InputState::PadAxisValue(PadAxis axis) const {
    float strongest = 0.0f;
    for (const PadDevice& device : pads) {
        const float value = device.axes[static_cast<size_t>(axis)];
        if (std::fabs(value) > std::fabs(strongest)) strongest = value;
    }
    return strongest;
}

float InputState::Axis(std::string_view name) const {
    const bool horizontal = name == "Horizontal";
    if (!horizontal && name != "Vertical") return 0.0f;
    const float keysValue = horizontal ? KeyAxis(*this, SDL_SCANCODE_LEFT, SDL_SCANCODE_A, SDL_SCANCODE_RIGHT, SDL_SCANCODE_D)
                                       : KeyAxis(*this, SDL_SCANCODE_DOWN, SDL_SCANCODE_S, SDL_SCANCODE_UP, SDL_SCANCODE_W);
    if (keysValue != 0.0f) return keysValue;
    const glm::vec2 stick(PadAxisValue(PadAxis::LeftX), PadAxisValue(PadAxis::LeftY));
    const float length = std::sqrt(stick.x * stick.x + stick.y * stick.y);
    // The dead zone is measured on the stick's length, not per axis. This test also keeps the
    // division below away from zero.
    if (length <= kStickDeadZone) return 0.0f;
    // Rescale so that the value grows from 0 at the dead zone's edge to 1 at full deflection.
    const float scale = std::min(1.0f, (length - kStickDeadZone) / (1.0f - kStickDeadZone)) / length;
    // A stick at (0.3, 0.4) has length 0.5, so scale is (0.35 / 0.85) / 0.5, about 0.82, and the
    // axes read about 0.25 and 0.33.
    return (horizontal ? stick.x : stick.y) * scale;
}

}  // namespace engine
