#pragma once
/// A button named by a control path, the form in which bindings of mouse, gamepad and keyboard
/// buttons are saved: "keyboard/<key name>", "mouse/left|right|middle", "gamepad/<button>" with
/// the buttons a, b, x, y, back, guide, start, leftstick, rightstick, leftshoulder,
/// rightshoulder, dpup, dpdown, dpleft, dpright; "touchscreen/touch" and "touchscreen/press" name
/// the touch screen's press. Plain value; reads an `InputState`.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/input_state.h"

namespace engine {

class ButtonControl {
public:
    enum class Device { Keyboard, Mouse, Gamepad, TouchScreen };

    /// The control at `path`, nullopt when no such control exists.
    static std::optional<ButtonControl> Find(std::string_view path);
    static ButtonControl From(const PressedButton& pressed);

    const std::string& Path() const { return path; }
    Device DeviceKind() const { return device; }
    bool IsTouchControl() const { return device == Device::TouchScreen; }

    bool IsPressed(const InputState& state) const;
    bool WasPressedThisFrame(const InputState& state) const;
    bool WasReleasedThisFrame(const InputState& state) const;

private:
    ButtonControl(Device device, int id, std::string path) : device(device), id(id), path(std::move(path)) {}

    Device device;
    int id;
    std::string path;
};

}  // namespace engine
