#pragma once
/// RandomGenerate: the shared seeded generator of world generation, a static facade over one
/// current `MyRandom` (seeded with 123456 at first use). Callers reseed it before they generate
/// something (a planet's id, a room's port + 501), or keep the current generator with
/// `GetRandom`, reseed, and put it back with `SetRandom` so that others' sequences are not
/// disturbed. Every operation takes one draw unless said otherwise; every formula is float32,
/// one operation at a time, and integers are truncated toward zero. Main thread only.

#include "framework/core/my_random.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <memory>
#include <string>

namespace MyFramework {

class RandomGenerate {
public:
    static void SetSeed(std::int32_t seed0);
    static std::shared_ptr<MyRandom> GetRandom();
    static void SetRandom(std::shared_ptr<MyRandom> rand0);

    static float Value();
    /// (b - a) x r + a.
    static float Range(float a, float b);
    /// In [a, b) for a < b.
    static std::int32_t Range(std::int32_t a, std::int32_t b);
    /// In [0, b) for b > 0.
    static std::int32_t Range(std::int32_t b);
    /// From -(b - 1) to b - 1 for b > 0; -b only for a draw of exactly 0.
    static std::int32_t RangeInverse(std::int32_t b);
    /// Three draws: (r1 a, r2 a, r3 a).
    static glm::vec3 Vector3(float a);
    /// Three draws, x, y, z: (r + r) b - b each.
    static glm::vec3 Vector3Inverse(float b);
    /// Three draws for red, green, blue in [c1, c2); alpha 1.
    static glm::vec4 Color(float c1, float c2);
    /// Three draws: r x 0.6 + 0.4 per channel; alpha 1.
    static glm::vec4 GenColorToPlanet();
    /// As `GenColorToPlanet`, then two more draws whose values are not used.
    static glm::vec4 GenPastelColor();
    /// Letter, letter, digit, digit, letter, digit, from three draws.
    static std::string StarName();
};

}  // namespace MyFramework
