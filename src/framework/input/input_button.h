#pragma once
/// One rebindable button of the game (A, B, X, Y, pause) and its saved text. Two forms:
/// "old " followed by a key's name from the key enumeration (engine/input/key_codes.h), or the
/// control path of a keyboard, mouse or gamepad button (engine/input/button_control.h).
/// A text that names nothing gives a button that never fires. A plain value; main thread only.

#include <optional>
#include <string>
#include <string_view>

#include "engine/input/button_control.h"
#include "engine/input/key_codes.h"

namespace MyFramework {

class InputButton {
public:
    bool isOldSystem = true;  ///< a key of the key enumeration, saved in the "old " form
    std::string path;         ///< the saved form
    engine::KeyCode keyCode = engine::kNoKey;
    std::optional<engine::ButtonControl> inputControl;

    InputButton() = default;
    /// Reads a saved text.
    explicit InputButton(std::string_view text);
    /// A captured control, saved as its path.
    explicit InputButton(const engine::ButtonControl& control);
    /// A key of the enumeration, saved as "old <name>".
    explicit InputButton(engine::KeyCode key);
    virtual ~InputButton() = default;
    InputButton(const InputButton&) = default;
    InputButton& operator=(const InputButton&) = default;

    virtual std::string ToString() const { return path; }

    /// Released during the latest input frame; false when nothing is bound or no input runs.
    bool IsUp() const;
    /// A key binding without a key.
    bool IsNone() const { return isOldSystem && keyCode == engine::kNoKey; }
};

}  // namespace MyFramework
