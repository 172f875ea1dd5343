/*
 * Turns control paths into buttons and buttons back into paths, and reads their state. Find parses
 * a path into a device, a numeric id and the path text, while From builds the same three from a
 * captured press. The query methods pass the id to the matching InputState lookup, or scan the
 * touch list for the touch screen. Nothing is remembered between frames, so an answer depends on
 * the InputState passed in.
 */
#include "engine/input/button_control.h"

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

// Indexed by PadButton, so the order must follow that enum: "dpup" sits at index 11, the value of
// DpadUp. A surplus name fails to compile, but a missing one leaves an empty entry at the end.
constexpr std::array<std::string_view, static_cast<size_t>(PadButton::Count)> kPadNames = {
    "a", "b", "x", "y", "back", "guide", "start", "leftstick", "rightstick", "leftshoulder", "rightshoulder",
    "dpup", "dpdown", "dpleft", "dpright"};
constexpr std::array<std::string_view, 3> kMouseNames = {"left", "right", "middle"};

template <size_t N>
int IndexIn(const std::array<std::string_view, N>& names, std::string_view name) {
    const auto found = std::find(names.begin(), names.end(), name);
    return found == names.end() ? -1 : static_cast<int>(found - names.begin());
}

}  // namespace

// Splits at the first slash: "gamepad/dpup" becomes device "gamepad" and name "dpup", which gives
// id 11. Matching is exact and case-sensitive; a path without a slash or with an unknown name
// gives nullopt.
std::optional<ButtonControl> ButtonControl::Find(std::string_view path) {
    const size_t slash = path.find('/');
    if (slash == std::string_view::npos) return std::nullopt;
    const std::string_view device = path.substr(0, slash);
    const std::string_view name = path.substr(slash + 1);
    const std::string text(path);
    if (device == "keyboard") {
        const KeyCode key = KeyFromName(name);
        if (key == kNoKey) return std::nullopt;
        return ButtonControl(Device::Keyboard, key, text);
    }
    if (device == "mouse") {
        const int index = IndexIn(kMouseNames, name);
        if (index < 0) return std::nullopt;
        return ButtonControl(Device::Mouse, index, text);
    }
    if (device == "gamepad") {
        const int index = IndexIn(kPadNames, name);
        if (index < 0) return std::nullopt;
        return ButtonControl(Device::Gamepad, index, text);
    }
    // The id 0 is a filler, since touch queries look at the whole touch list; the path keeps
    // whichever spelling was given.
    if (device == "touchscreen" && (name == "touch" || name == "press")) return ButtonControl(Device::TouchScreen, 0, text);
    return std::nullopt;
}

// Expects mouse and pad ids that index the name tables, as InputState records them; at() throws
// std::out_of_range for others.
ButtonControl ButtonControl::From(const PressedButton& pressed) {
    switch (pressed.device) {
        case PressedButton::Device::Keyboard:
            return ButtonControl(Device::Keyboard, pressed.id, "keyboard/" + std::string(KeyName(pressed.id)));
        case PressedButton::Device::Mouse:
            return ButtonControl(Device::Mouse, pressed.id, "mouse/" + std::string(kMouseNames.at(static_cast<size_t>(pressed.id))));
        case PressedButton::Device::Gamepad:
            break;
    }
    return ButtonControl(Device::Gamepad, pressed.id, "gamepad/" + std::string(kPadNames.at(static_cast<size_t>(pressed.id))));
}

bool ButtonControl::IsPressed(const InputState& state) const {
    switch (device) {
        case Device::Keyboard: return state.KeyHeld(id);
        case Device::Mouse: return state.MouseHeld(static_cast<MouseButton>(id));
        case Device::Gamepad: return state.PadHeld(static_cast<PadButton>(id));
        case Device::TouchScreen: break;
    }
    // One finger on the screen is enough. A tap that begins and ends within one frame still reads
    // as pressed there, because its phase stays Began until the next BeginFrame.
    return std::any_of(state.Touches().begin(), state.Touches().end(), [](const Touch& t) {
        return t.phase != TouchPhase::Ended && t.phase != TouchPhase::Cancelled;
    });
}

bool ButtonControl::WasPressedThisFrame(const InputState& state) const {
    switch (device) {
        case Device::Keyboard: return state.KeyDown(id);
        case Device::Mouse: return state.MouseDown(static_cast<MouseButton>(id));
        case Device::Gamepad: return state.PadDown(static_cast<PadButton>(id));
        case Device::TouchScreen: break;
    }
    return std::any_of(state.Touches().begin(), state.Touches().end(), [](const Touch& t) { return t.beganThisFrame; });
}

bool ButtonControl::WasReleasedThisFrame(const InputState& state) const {
    switch (device) {
        case Device::Keyboard: return state.KeyUp(id);
        case Device::Mouse: return state.MouseUp(static_cast<MouseButton>(id));
        case Device::Gamepad: return state.PadUp(static_cast<PadButton>(id));
        case Device::TouchScreen: break;
    }
    // An ended touch stays listed until the next BeginFrame, so this holds for one frame.
    return std::any_of(state.Touches().begin(), state.Touches().end(), [](const Touch& t) { return t.phase == TouchPhase::Ended; });
}

}  // namespace engine
