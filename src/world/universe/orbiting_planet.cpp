/*
 * Converts an orbit phase into the planet's local position; while `newSpawn` is set, the stored
 * phase `t` stays unchanged too.
 */
#include "world/universe/orbiting_planet.h"

#include "world/universe/star_system_plan.h"
#include "world/universe/universe_flight.h"

namespace vantrel {

void World::Update0(float t0, float z) {
    if (pl && pl->newSpawn) return;
    t = t0;
    if (trans) trans->transform.SetLocalPosition(OrbitPosition(t0, r, z));
}

}  // namespace vantrel
