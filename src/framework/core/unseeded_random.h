#pragma once
/// UnseededRandom: the platform's random source for what need not come out the same twice:
/// where pooled objects appear, visual jitter, a rock's shape, a planet's turn. Seeded from the
/// system at first use; tests seed it with `SeedForTests` to repeat a run. Main thread only.

#include <cstdint>

namespace MyFramework {

class UnseededRandom {
public:
    /// In [0, 1).
    static float Value();
    /// In [a, b) for a < b.
    static float Range(float a, float b);
    /// In [a, b) for a < b; a when b <= a.
    static std::int32_t Range(std::int32_t a, std::int32_t b);
    /// Starts the source again from `seed`.
    static void SeedForTests(std::uint32_t seed);
};

}  // namespace MyFramework
