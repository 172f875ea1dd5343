#pragma once
/// The universe (scene 1): the star map from which the player picks a star, enters its system
/// and chooses the planet to play on. Deep blue-black space with a slowly turning spiral of a few
/// hundred named stars, drifting decor stars and nebulae, shooting stars, and the camera rig the
/// universe controller flies; the star-system view with its sun, planets and asteroid belt; the
/// title, the button groups of the map and of a planet's close-up, the saves panel and the
/// planet's creature information. Main thread.

#include "engine/scene/world.h"

#include <cstdint>
#include <vector>

#include <glm/vec3.hpp>

namespace vantrel::content {

/// The map's stars as the scene sets them: ids six apart, places on a spiral, planet counts.
struct StarLists {
    std::vector<std::int32_t> ids;
    std::vector<glm::vec3> positions;
    std::vector<std::int32_t> planetsAfterFirst;
};
StarLists UniverseStars();

void BuildUniverseScene(engine::World& world);

}  // namespace vantrel::content
