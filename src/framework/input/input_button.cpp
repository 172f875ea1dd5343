/*
 * Turns a saved binding text into a button that can be polled for release. A text that starts with
 * "old" and splits into exactly two pieces becomes a key code; any other text is looked up as a
 * control path. isOldSystem records which of the two IsUp has to read, and path keeps the text for
 * saving.
 */
#include "framework/input/input_button.h"

#include <array>
#include <utility>
#include <vector>

#include "engine/input/input_system.h"
#include "framework/input/joy_log.h"

namespace MyFramework {
namespace {

/// Names that the shipped default bindings use but the key enumeration spells otherwise. The
/// stored defaults stay as they are, so these keys work on every existing install.
constexpr std::array<std::pair<std::string_view, std::string_view>, 1> kDefaultAliases = {{{"esc", "escape"}}};

engine::KeyCode LegacyKey(std::string_view name) {
    // The enumeration's own names win; an alias is tried only for a name it does not know, as
    // "esc" leads to "escape".
    if (const engine::KeyCode key = engine::KeyFromName(name); key != engine::kNoKey) return key;
    for (const auto& [alias, real] : kDefaultAliases) {
        if (alias == name) return engine::KeyFromName(real);
    }
    return engine::kNoKey;
}

// The pieces are views into the given text and must not outlive it. Neighbouring blanks give an
// empty piece between them, so a key text with two blanks has three pieces and is treated as a
// control path.
std::vector<std::string_view> SplitAtBlanks(std::string_view text) {
    std::vector<std::string_view> pieces;
    size_t start = 0;
    while (start <= text.size()) {
        const size_t blank = text.find(' ', start);
        const size_t end = blank == std::string_view::npos ? text.size() : blank;
        pieces.push_back(text.substr(start, end - start));
        if (blank == std::string_view::npos) break;
        start = blank + 1;
    }
    return pieces;
}

}  // namespace

InputButton::InputButton(std::string_view text) : path(text) {
    JoyLogFull("InputButton " + path);
    const auto pieces = SplitAtBlanks(text);
    if (text.starts_with("old") && pieces.size() == 2) {
        isOldSystem = true;
        keyCode = LegacyKey(pieces[1]);
        return;
    }
    isOldSystem = false;
    inputControl = engine::ButtonControl::Find(text);
}

InputButton::InputButton(const engine::ButtonControl& control)
    : isOldSystem(false), path(control.Path()), inputControl(control) {}

InputButton::InputButton(engine::KeyCode key) : isOldSystem(true), path("old " + std::string(engine::KeyName(key))), keyCode(key) {}

bool InputButton::IsUp() const {
    const engine::InputSystem* system = engine::InputSystem::Current();
    if (system == nullptr) return false;
    if (isOldSystem) return system->State().KeyUp(keyCode);
    // A path that matched no control leaves this empty, and the button then reads as not released.
    return inputControl.has_value() && inputControl->WasReleasedThisFrame(system->State());
}

}  // namespace MyFramework
