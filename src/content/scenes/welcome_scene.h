#pragma once
/// The first thing the game shows: the pond water with the player's creature swimming in it (the
/// saved one, or a new player's starting creature), a few soft shapes floating and bobbing, bubbles
/// rising, and the calm music; and, when the creature has unlocked parts since the player last
/// looked, the notice of its new parts; and the button that opens the pond. Declarative: the
/// stage, then the things in it.

#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace vantrel::content {

/// The welcome scene's build index: it opens with `--scene welcome` (the game opens on the menu).
inline constexpr int kWelcomeScene = 11;

void BuildWelcomeScene(engine::World& world);

/// Registers the welcome scene under `buildIndex` and loads it.
void ShowWelcomeScene(engine::Runtime& runtime, int buildIndex);

}  // namespace vantrel::content
