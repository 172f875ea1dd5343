#pragma once
/// The multiplayer scene: the pond's water behind the online game's screens. On its first frame
/// it connects to the lobby; the player then sees the lobby screen, or the message of the code
/// with which the session ended. Leaving goes back to the main menu. Main thread.

#include "engine/scene/world.h"

namespace vantrel::content {

void BuildMultiplayerScene(engine::World& world);

}  // namespace vantrel::content
