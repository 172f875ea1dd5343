#pragma once
/// `RoomField`: the square field of one match room as the room server's halves of bots, food and
/// decor see it: its centre in the shared server world, its half side, the test for "outside the
/// room" and the spawn search (random points of the middle 85 %, the first of ten that no
/// collider overlaps, else the tenth). Each object keeps
/// its own copy of its room's field: rooms share one world on a server, so nothing here is static.

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace vantrel::multiplayer {

struct RoomField {
    /// A point past the half side by more than this is outside the room.
    static constexpr float kMargin = 0.5f;
    /// Spawn points fall in this share of the square.
    static constexpr float kSpawnShare = 0.85f;
    /// The free circle a spawn point looks for, and the candidates it tries.
    static constexpr float kSpawnRadius = 2.0f;
    static constexpr int kSpawnTries = 10;

    glm::vec2 centre{0.0f};
    /// Half the side of the square, world units.
    float roomSize = 55.0f;

    bool Outside(glm::vec2 point) const;
    /// A random point of the middle 85 % of the square.
    glm::vec2 SimplePosition() const;
    /// The first of ten simple positions whose circle of `radius` touches no collider of
    /// `world`'s 2D physics, else the tenth.
    glm::vec2 FreePosition(const engine::World& world, float radius = kSpawnRadius) const;
};

}  // namespace vantrel::multiplayer
