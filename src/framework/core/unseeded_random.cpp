#include "framework/core/unseeded_random.h"

#include <random>

namespace MyFramework {
namespace {

std::mt19937& Source() {
    static std::mt19937 source{std::random_device{}()};
    return source;
}

}  // namespace

// 24 bits make every value a float can hold exactly below 1, and never 1 itself.
float UnseededRandom::Value() { return static_cast<float>(Source()() >> 8) / 16777216.0f; }

float UnseededRandom::Range(float a, float b) {
    const float span = b - a;
    return a + span * Value();
}

std::int32_t UnseededRandom::Range(std::int32_t a, std::int32_t b) {
    if (b <= a) return a;
    return std::uniform_int_distribution<std::int32_t>(a, b - 1)(Source());
}

void UnseededRandom::SeedForTests(std::uint32_t seed) { Source().seed(seed); }

}  // namespace MyFramework
