#pragma once
/// PlatformRandom: the unseeded random source of everything that need not repeat from run to
/// run: where pooled objects appear, their sizes and turns, and purely visual jitter. Seeded from
/// the device the first time it is used; tests fix the sequence with `Seed`. Seeded generation
/// (mobs, planets, the universe) never draws from it. Main thread only.

#include <cstdint>

namespace MyFramework {

class PlatformRandom {
public:
    /// Restarts the sequence from `seed` (tests, and anything that wants a repeatable run).
    static void Seed(std::uint32_t seed);
    /// A float in [0, 1).
    static float Value();
    /// A float in [a, b) (b when a = b).
    static float Range(float a, float b);
    /// An int in [a, b); `a` when b <= a.
    static std::int32_t Range(std::int32_t a, std::int32_t b);
};

}  // namespace MyFramework
