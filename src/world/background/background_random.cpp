/*
 * Both draws share one generator, seeded from the system on first use, so `Seed` restarts both.
 */
#include "world/background/background_random.h"

#include <random>

namespace vantrel::background {
namespace {

std::mt19937& Generator() {
    static std::mt19937 generator{std::random_device{}()};
    return generator;
}

}  // namespace

float Value() { return std::uniform_real_distribution<float>(0.0f, 1.0f)(Generator()); }

std::int32_t Range(std::int32_t from, std::int32_t to) {
    // An empty or reversed range returns `from` without advancing the generator.
    if (to <= from) return from;
    return std::uniform_int_distribution<std::int32_t>(from, to - 1)(Generator());
}

void Seed(std::uint32_t seed) { Generator().seed(seed); }

}  // namespace vantrel::background
