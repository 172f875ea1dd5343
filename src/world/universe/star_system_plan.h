#pragma once
/// The seeded plan of a star system: for each planet its size, orbit, climate, look and place
/// on the orbit, and the places of the asteroid belt's rocks. The star-system view builds its
/// planets from these plans, and the data tool prints them, so the two always agree. Every
/// function draws from the shared seeded generator (`RandomGenerate`) in the order the saved
/// universe depends on. Lengths are in the system view's local units. Main thread only.

#include "world/universe/planet_look.h"

#include <glm/vec3.hpp>

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

/// A star has its first planet and at most five more.
inline constexpr int kMaxPlanets = 6;
/// Rocks in the asteroid belt.
inline constexpr int kBeltRocks = 50;
/// Rock shapes the belt's rocks are cloned from.
inline constexpr int kRockShapes = 5;

/// A planet's orbit radius below this is hot, above `kFrostyFrom` frosty.
inline constexpr std::int32_t kHotBelow = 160;
inline constexpr std::int32_t kFrostyAbove = 240;

/// One planet of a system, as `StarSystem::Generate` lays it out.
struct PlanetPlan {
    std::int32_t id = 0;
    int num = 0;               ///< 1-based place in the system
    std::int32_t l = 0;        ///< scale, 35..44
    float colliderRadius = 0;  ///< the tap sphere's radius, in the planet's own units
    std::int32_t r = 0;        ///< orbit radius, 120..279
    PlanetLook look;
    float phase = 0;           ///< orbit phase in turns: i / n x f
    std::int32_t z = 0;        ///< height above the orbit plane, -50..49
    glm::vec3 position{0.0f};  ///< on the orbit
};

/// The climate an orbit radius gives an uninhabited planet, before the gas-giant draw.
Climate OrbitClimate(std::int32_t r);

/// Plans planet `index` of `count` with id `id`: seeds with the id, draws size and orbit,
/// the climate (no draw for a planet that holds a creature: it is always habitable), the look
/// (`DrawPlanetLook`, which re-seeds with the id) and then, continuing from there, the phase
/// factor and the height.
PlanetPlan PlanPlanet(std::int32_t id, int index, int count, bool inhabited, const std::vector<glm::vec4>& groundColor,
                      bool hasCloud);

/// Where phase `t0` of an orbit of radius `r` at height `z` lies. The turn is 6.28 radians.
glm::vec3 OrbitPosition(float t0, std::int32_t r, float z);

/// The shape of one belt rock, drawn once when the belt is first made.
struct RockShape {
    std::int32_t shape = 0;  ///< which of the rock shapes it is cloned from
    glm::vec3 scale{1.0f};
    glm::vec3 euler{0.0f};
};
/// 50 rock shapes (7 draws each).
std::vector<RockShape> DrawRockShapes();
/// 50 rock places on the belt (3 draws each), drawn at every opening of a system.
std::vector<glm::vec3> DrawBeltPositions();

/// A whole system as the data tool prints it: the planets with ids from `starId` up, then the
/// belt positions from the generator as the planets left it. `inhabited` lists the ids that
/// hold a creature.
struct SystemPlan {
    std::vector<PlanetPlan> planets;
    std::vector<glm::vec3> belt;
};
SystemPlan PlanSystem(std::int32_t starId, int count, std::span<const std::int32_t> inhabited,
                      const std::vector<glm::vec4>& groundColor, bool hasCloud);

}  // namespace vantrel
