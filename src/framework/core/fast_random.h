#pragma once
/// FastRandom: the bulk generator of mob generation. A table of 65,536 pre-drawn floats (the
/// first draws of a `MyRandom` seeded with 345798517) is walked with a seeded stride: a draw is
/// one 16-bit addition and one table read. The seed and the order of the draws decide every
/// generated mob. Before the first `SET_SEED` it is seeded from the clock, so that sequence
/// differs from run to run. Float32 one operation at a time, truncation toward zero.
/// Main thread only.

#include <glm/vec4.hpp>

#include <cstdint>

namespace MyFramework {

class FastRandom {
public:
    static constexpr std::int32_t kTableSeed = 345798517;
    static constexpr int kTableSize = 65536;

    /// The table position is seed mod 65535 and the stride (seed mod 231) - 115, never 0.
    static void SET_SEED(std::int32_t seed);

    static float Value();
    static bool Boolean();
    static std::int32_t RANGE(std::int32_t min, std::int32_t max);
    static float RANGE(float min, float max);
    static float RANGE_INTERVAL(float max);
    static std::int32_t RANGE_INTERVAL(std::int32_t max);
    static std::int32_t RANGE_FROM_ZERO(std::int32_t max);
    static glm::vec4 COLOR(float min, float max);
    static glm::vec4 COLOR_INTERVAL(float max);

    /// The table entry at `position`, and where the walk stands (for tests).
    static float TableAt(int position);
    static std::uint16_t Index();
    static std::uint16_t Delta();
};

}  // namespace MyFramework
