/*
 * Tests points against one room's square and draws random spawn points within it, using the
 * physics world only to look for free ones.
 */
#include "multiplayer/match/food_room_field.h"

#include <cmath>

#include "engine/physics2d/physics2d_world.h"
#include "framework/core/platform_random.h"

namespace vantrel::multiplayer {

bool RoomField::Outside(glm::vec2 point) const {
    // With the default half side of 55 the limit is 55.5 on each axis; a point exactly on it still
    // counts as inside.
    const float limit = roomSize + kMargin;
    return std::abs(point.x - centre.x) > limit || std::abs(point.y - centre.y) > limit;
}

glm::vec2 RoomField::SimplePosition() const {
    const float r1 = MyFramework::PlatformRandom::Value();
    const float r2 = MyFramework::PlatformRandom::Value();
    // For a half side of 55 the span is 93.5, so draws from 0 to 1 give offsets from -46.75 to
    // 46.75.
    const float span = 2.0f * kSpawnShare * roomSize;
    return {centre.x + (r1 - 0.5f) * span, centre.y + (r2 - 0.5f) * span};
}

glm::vec2 RoomField::FreePosition(const engine::World& world, float radius) const {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(world);
    glm::vec2 candidate = SimplePosition();
    // Nine candidates are tested at most; the tenth is returned untested, so callers may get an
    // occupied place. Without a physics world the first is taken.
    for (int i = 1; i < kSpawnTries; ++i) {
        if (!physics || !physics->OverlapCircle(candidate, radius)) return candidate;
        candidate = SimplePosition();
    }
    return candidate;
}

}  // namespace vantrel::multiplayer
