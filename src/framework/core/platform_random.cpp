/*
 * Takes every number from one std::mt19937 that the whole process shares and that is created on
 * first use, so `Seed` fixes what `Value` and both `Range` overloads return next.
 */
#include "framework/core/platform_random.h"

#include <random>

namespace MyFramework {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

void PlatformRandom::Seed(std::uint32_t seed) { Generator().seed(seed); }

float PlatformRandom::Value() {
    // 24 bits: every value is a float32 exactly, and 1 is never reached.
    return float(Generator()() >> 8) * (1.0f / 16777216.0f);
}

float PlatformRandom::Range(float a, float b) { return a + (b - a) * Value(); }

std::int32_t PlatformRandom::Range(std::int32_t a, std::int32_t b) {
    if (b <= a) return a;
    // Both bounds of the distribution are inclusive, hence b - 1: Range(0, 3) picks 0, 1 or 2.
    std::uniform_int_distribution<std::int64_t> pick(a, std::int64_t(b) - 1);
    return std::int32_t(pick(Generator()));
}

}  // namespace MyFramework
