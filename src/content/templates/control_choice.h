#pragma once
/// The "ControlType" chooser: the panel that asks a new player, once, how to steer: with the
/// virtual stick or by tapping where to swim. Each choice is a card with a small picture of the
/// scheme, a line on how it plays and a button; the panel carries `ChangeControl`, which saves the
/// choice and removes the panel. It sits over everything on its own canvas and catches every
/// pointer until a choice is made. Texts come from the language tables. Main thread only.

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel::content {

/// The name the panel's root object and template go by.
inline constexpr const char* kControlTypeName = "ControlType";

/// Makes a new chooser in `world` and returns its root (a canvas named "ControlType"). The
/// buttons are "Joystick" and "Alternative".
engine::Object& ControlType(engine::World& world);

/// Shows the chooser when the player has never chosen (the settings record's
/// `NeedsControlChoice`); returns it, or null when no choice is needed.
engine::Object* ViewSelectControl(engine::World& world);

/// Lets `ChangeControl` store the choice in the settings record. `applyToSettingsScreen` runs
/// afterwards (the settings screen's own apply, when one is open; may be empty).
void InstallControlChoice(std::function<void()> applyToSettingsScreen = {});

}  // namespace vantrel::content
