#pragma once
/// A planet: the single game played on the planet the player chose. The pond's play (the
/// creature "Monstr", the camera that follows it, food and mobs around it from the spawner
/// "Resp", the HUD) under the planet's water, with the depth behind it (the far creature, the
/// decor layers, the drifting floor "PlaneMove"), the creature's picture in the corner ("im"),
/// the editor button ("EditorButton") and the bonus panel that leaving may offer ("bunusButt",
/// with "DnkBonus", "WatchButton" and "ContinueButton"). Steering follows the saved control
/// choice. Main thread only.

#include "engine/scene/world.h"

#include <cstdint>

namespace vantrel::content {

void BuildPlanetScene(engine::World& world);
/// The next planet scene plays `planet` (a planet id), stored as the current planet.
void PlayPlanet(std::int32_t planet);

}  // namespace vantrel::content
