#pragma once
/// `RoomField`: the square field of one match room as the room server's halves of bots, food and
/// decor see it: its centre in the shared server world, its half side, the test for "outside the
/// room" and the spawn search (random points of the middle 85 %, the first of ten that no
/// collider overlaps, else the tenth). Also the 16-bit wire codes of positions, unit values and
/// scales that those objects send, so that every sender clamps the same way. Each object keeps
/// its own copy of its room's field: rooms share one world on a server, so nothing here is static.

#include <cstdint>

#include <glm/vec2.hpp>

namespace engine {
class World;
}

namespace vantrel::multiplayer {

/// Positions travel as int16 = offset from the room centre x 198.58788, read back x 0.005035554
/// (about +-165 units); unit values x 32767, read back x 0.00003051851; scales x 3276.7, read
/// back x 0.0003051851. Every code is held at +-32767 (NaN 0) and truncated toward zero.
struct MatchCodes {
    static constexpr float kPositionOut = 198.58788f;
    static constexpr float kPositionIn = 0.005035554f;
    static constexpr float kUnitOut = 32767.0f;
    static constexpr float kUnitIn = 0.00003051851f;
    static constexpr float kScaleOut = 3276.7f;
    static constexpr float kScaleIn = 0.0003051851f;

    static std::int16_t Position(float offset);
    static std::int16_t Unit(float value);
    static std::int16_t Scale(float scale);
};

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
