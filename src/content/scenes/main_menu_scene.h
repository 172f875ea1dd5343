#pragma once
/// The main menu, the first scene: bright lavender water with demo creatures swimming behind a
/// field of floating bubbles. "Play", "Settings", "About" and "Quit" float at the start; each
/// opens its ring of bubbles (single game and online under Play, volume and keys under
/// Settings, music credit and the privacy and licence pages under About), and from the single
/// game's ring the player goes on to the universe or the editor. The music starts here and plays
/// on through every scene. Declarative: the stage, the bubbles and their rings, then the
/// screen's widgets.

#include "engine/scene/world.h"

#include <glm/vec4.hpp>

namespace vantrel::content {

void BuildMainMenuScene(engine::World& world);

/// The menu water's middle tone: what the window shows while the menu is being built, so that
/// the menu fades in from its own colour.
glm::vec4 MainMenuStartColour();

}  // namespace vantrel::content
