#pragma once
/// The keyboard keys by name. A key code is the key's physical position (its USB usage code, the
/// same number SDL gives a scancode), 0 for none, so a binding means the same key on every layout.
/// `AllKeys()` is the key enumeration in its fixed order: key capture and saved bindings rely on it.

#include <span>
#include <string_view>

namespace engine {

using KeyCode = int;
constexpr KeyCode kNoKey = 0;
constexpr int kKeyCodeCount = 512;

struct KeyEntry {
    std::string_view name;  ///< lower case, no blanks: "a", "1", "escape", "leftshift"
    KeyCode code;
};

/// Every named key, in enumeration order.
std::span<const KeyEntry> AllKeys();
/// The key with exactly this name, kNoKey when there is none.
KeyCode KeyFromName(std::string_view name);
/// The key's name, "none" for kNoKey or an unnamed code.
std::string_view KeyName(KeyCode code);

}  // namespace engine
