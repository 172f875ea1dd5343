/*
 * Maps key names to SDL scancodes and back through one constant table. KeyFromName and KeyName
 * scan it in opposite directions, and AllKeys exposes it for listing. ButtonControl uses both
 * lookups, so the names here become the second half of saved "keyboard/..." paths. Scancodes stand
 * for physical key positions, so a name refers to the key at that place on a US layout, whatever
 * character the active layout types.
 */
#include "engine/input/key_codes.h"

#include <SDL_scancode.h>

#include <array>

namespace engine {
namespace {

// Names and codes must each stay unique: both lookups stop at the first match, so a duplicate
// would be unreachable from one side. Renaming an entry makes paths saved under the old name fail
// in ButtonControl::Find. Adding one needs no size change, because the array's length is deduced.
// The digit row and the keypad are separate keys, "1" and "keypad1".
constexpr std::array kKeys = {
    KeyEntry{"a", SDL_SCANCODE_A}, KeyEntry{"b", SDL_SCANCODE_B}, KeyEntry{"c", SDL_SCANCODE_C},
    KeyEntry{"d", SDL_SCANCODE_D}, KeyEntry{"e", SDL_SCANCODE_E}, KeyEntry{"f", SDL_SCANCODE_F},
    KeyEntry{"g", SDL_SCANCODE_G}, KeyEntry{"h", SDL_SCANCODE_H}, KeyEntry{"i", SDL_SCANCODE_I},
    KeyEntry{"j", SDL_SCANCODE_J}, KeyEntry{"k", SDL_SCANCODE_K}, KeyEntry{"l", SDL_SCANCODE_L},
    KeyEntry{"m", SDL_SCANCODE_M}, KeyEntry{"n", SDL_SCANCODE_N}, KeyEntry{"o", SDL_SCANCODE_O},
    KeyEntry{"p", SDL_SCANCODE_P}, KeyEntry{"q", SDL_SCANCODE_Q}, KeyEntry{"r", SDL_SCANCODE_R},
    KeyEntry{"s", SDL_SCANCODE_S}, KeyEntry{"t", SDL_SCANCODE_T}, KeyEntry{"u", SDL_SCANCODE_U},
    KeyEntry{"v", SDL_SCANCODE_V}, KeyEntry{"w", SDL_SCANCODE_W}, KeyEntry{"x", SDL_SCANCODE_X},
    KeyEntry{"y", SDL_SCANCODE_Y}, KeyEntry{"z", SDL_SCANCODE_Z},
    KeyEntry{"1", SDL_SCANCODE_1}, KeyEntry{"2", SDL_SCANCODE_2}, KeyEntry{"3", SDL_SCANCODE_3},
    KeyEntry{"4", SDL_SCANCODE_4}, KeyEntry{"5", SDL_SCANCODE_5}, KeyEntry{"6", SDL_SCANCODE_6},
    KeyEntry{"7", SDL_SCANCODE_7}, KeyEntry{"8", SDL_SCANCODE_8}, KeyEntry{"9", SDL_SCANCODE_9},
    KeyEntry{"0", SDL_SCANCODE_0},
    KeyEntry{"return", SDL_SCANCODE_RETURN}, KeyEntry{"escape", SDL_SCANCODE_ESCAPE},
    KeyEntry{"backspace", SDL_SCANCODE_BACKSPACE}, KeyEntry{"tab", SDL_SCANCODE_TAB},
    KeyEntry{"space", SDL_SCANCODE_SPACE}, KeyEntry{"minus", SDL_SCANCODE_MINUS},
    KeyEntry{"equals", SDL_SCANCODE_EQUALS}, KeyEntry{"leftbracket", SDL_SCANCODE_LEFTBRACKET},
    KeyEntry{"rightbracket", SDL_SCANCODE_RIGHTBRACKET}, KeyEntry{"backslash", SDL_SCANCODE_BACKSLASH},
    KeyEntry{"semicolon", SDL_SCANCODE_SEMICOLON}, KeyEntry{"quote", SDL_SCANCODE_APOSTROPHE},
    KeyEntry{"backquote", SDL_SCANCODE_GRAVE}, KeyEntry{"comma", SDL_SCANCODE_COMMA},
    KeyEntry{"period", SDL_SCANCODE_PERIOD}, KeyEntry{"slash", SDL_SCANCODE_SLASH},
    KeyEntry{"capslock", SDL_SCANCODE_CAPSLOCK},
    KeyEntry{"f1", SDL_SCANCODE_F1}, KeyEntry{"f2", SDL_SCANCODE_F2}, KeyEntry{"f3", SDL_SCANCODE_F3},
    KeyEntry{"f4", SDL_SCANCODE_F4}, KeyEntry{"f5", SDL_SCANCODE_F5}, KeyEntry{"f6", SDL_SCANCODE_F6},
    KeyEntry{"f7", SDL_SCANCODE_F7}, KeyEntry{"f8", SDL_SCANCODE_F8}, KeyEntry{"f9", SDL_SCANCODE_F9},
    KeyEntry{"f10", SDL_SCANCODE_F10}, KeyEntry{"f11", SDL_SCANCODE_F11}, KeyEntry{"f12", SDL_SCANCODE_F12},
    KeyEntry{"printscreen", SDL_SCANCODE_PRINTSCREEN}, KeyEntry{"pause", SDL_SCANCODE_PAUSE},
    KeyEntry{"insert", SDL_SCANCODE_INSERT}, KeyEntry{"home", SDL_SCANCODE_HOME},
    KeyEntry{"pageup", SDL_SCANCODE_PAGEUP}, KeyEntry{"delete", SDL_SCANCODE_DELETE},
    KeyEntry{"end", SDL_SCANCODE_END}, KeyEntry{"pagedown", SDL_SCANCODE_PAGEDOWN},
    KeyEntry{"right", SDL_SCANCODE_RIGHT}, KeyEntry{"left", SDL_SCANCODE_LEFT},
    KeyEntry{"down", SDL_SCANCODE_DOWN}, KeyEntry{"up", SDL_SCANCODE_UP},
    KeyEntry{"keypad0", SDL_SCANCODE_KP_0}, KeyEntry{"keypad1", SDL_SCANCODE_KP_1},
    KeyEntry{"keypad2", SDL_SCANCODE_KP_2}, KeyEntry{"keypad3", SDL_SCANCODE_KP_3},
    KeyEntry{"keypad4", SDL_SCANCODE_KP_4}, KeyEntry{"keypad5", SDL_SCANCODE_KP_5},
    KeyEntry{"keypad6", SDL_SCANCODE_KP_6}, KeyEntry{"keypad7", SDL_SCANCODE_KP_7},
    KeyEntry{"keypad8", SDL_SCANCODE_KP_8}, KeyEntry{"keypad9", SDL_SCANCODE_KP_9},
    KeyEntry{"keypadenter", SDL_SCANCODE_KP_ENTER}, KeyEntry{"keypadplus", SDL_SCANCODE_KP_PLUS},
    KeyEntry{"keypadminus", SDL_SCANCODE_KP_MINUS},
    KeyEntry{"leftcontrol", SDL_SCANCODE_LCTRL}, KeyEntry{"leftshift", SDL_SCANCODE_LSHIFT},
    KeyEntry{"leftalt", SDL_SCANCODE_LALT}, KeyEntry{"rightcontrol", SDL_SCANCODE_RCTRL},
    KeyEntry{"rightshift", SDL_SCANCODE_RSHIFT}, KeyEntry{"rightalt", SDL_SCANCODE_RALT},
};

}  // namespace

// The span points at static storage, so it stays valid for the whole run.
std::span<const KeyEntry> AllKeys() { return kKeys; }

// Matches exactly and case-sensitively: "f1" is found, while "F1" runs through the whole table and
// gives kNoKey.
KeyCode KeyFromName(std::string_view name) {
    for (const KeyEntry& key : kKeys) {
        if (key.name == name) return key.code;
    }
    return kNoKey;
}

// Scancodes without an entry, such as F13, give "none". No entry bears that name, so
// KeyFromName("none") returns kNoKey. The returned view refers to a string literal and stays valid
// after the call.
std::string_view KeyName(KeyCode code) {
    for (const KeyEntry& key : kKeys) {
        if (key.code == code) return key.name;
    }
    return "none";
}

}  // namespace engine
