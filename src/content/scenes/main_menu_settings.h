#pragma once
/// The main menu's settings rings: graphics (with energy saving), the game (difficulty, control
/// scheme, cloud saving) and the language, beside the menu's volume and key bubbles. Each option
/// is a bubble that stores its value at once and carries a ring that marks the value in force.

#include "engine/scene/ref.h"
#include "ui/menus/buttons_control.h"

#include <glm/vec4.hpp>

#include <functional>

namespace vantrel::content {

/// A bubble as the menu makes them.
struct SettingsBubble {
    const char* name;
    const char* caption;  ///< key in the text table
    glm::vec4 colour;
    float size;
    int place;
    bool back = false;
};
using MakeSettingsBubble = std::function<engine::Ref<menus::ButtonGex>(const SettingsBubble&)>;

/// Builds the option bubbles and their rings; returns the bubbles it adds to the settings ring
/// (graphics, game, language).
menus::Ring AddSettingsRings(const MakeSettingsBubble& make);

}  // namespace vantrel::content
