#pragma once
/// MyRandom: a seedable generator of float32 draws in [0, 1), the subtractive method with fixed
/// seeding constants. Generated worlds (planets, star systems, room decor, mobs) depend on its
/// sequence bit for bit, on every run and every device: all integer arithmetic wraps in 32 bits
/// and each draw is one float32 multiplication. Not shared between threads.

#include <array>
#include <cstdint>

namespace MyFramework {

class MyRandom {
public:
    static constexpr std::int32_t MBIG = 2147483647;
    static constexpr std::int32_t MSEED = 161803398;
    static constexpr std::int32_t MZ = 0;

    explicit MyRandom(std::int32_t seed);

    /// One draw, at most about 0.99998.
    float NextDouble();

private:
    std::array<std::int32_t, 56> SeedArray{};  // element 0 is never used
    int inext = 0;
    int inextp = 0;
};

}  // namespace MyFramework
