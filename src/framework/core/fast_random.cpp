/*
 * Serves random numbers from one shared walk over a table that is filled once, on first use.
 * `Seed` sets where the walk stands and how far it steps; `Draw` takes one step, and the public
 * functions scale what it reads. Reseeding leaves the table alone, so equal seeds followed by
 * equal calls give equal results. Adding or dropping a draw shifts what later calls return.
 */
#include "framework/core/fast_random.h"

#include "framework/core/checked_conversion.h"
#include "framework/core/my_random.h"

#include <array>
#include <chrono>
#include <memory>

namespace MyFramework {
namespace {

constexpr std::int32_t kPositionModulus = 65535;
constexpr std::int32_t kStrideModulus = 231;
constexpr std::int32_t kStrideCentre = 115;
constexpr std::uint16_t kStrideInsteadOfZero = 116;

/// Ticks of 100 ns between 0001-01-01 and the Unix epoch: the platform clock the first seed
/// was counted on.
constexpr std::int64_t kTicksToUnixEpoch = 621355968000000000;

struct Walk {
    std::array<float, FastRandom::kTableSize> randoms{};
    std::uint16_t index = 0;
    std::uint16_t delta = 0;
};

std::int32_t ClockSeed() {
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    const auto ticks = std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch).count() / 100 + kTicksToUnixEpoch;
    return static_cast<std::int32_t>(ticks % 2147483647);
}

void Seed(Walk& walk, std::int32_t seed) {
    walk.index = static_cast<std::uint16_t>(seed % kPositionModulus);
    // For seed 1000 the position is 1000 and the stride 76 - 115 = -39, stored as 65497; the first
    // step wraps from 66497 to 961, 39 entries back. For seed 346 the stride comes out as 0, which
    // would repeat one entry forever, so 116 is used.
    const std::int32_t stride = seed % kStrideModulus - kStrideCentre;
    walk.delta = stride == 0 ? kStrideInsteadOfZero : static_cast<std::uint16_t>(stride);
}

Walk& TheWalk() {
    static Walk walk = [] {
        Walk made;
        MyRandom source(FastRandom::kTableSeed);
        for (float& entry : made.randoms) entry = source.NextDouble();
        Seed(made, ClockSeed());
        return made;
    }();
    return walk;
}

float Draw() {
    Walk& walk = TheWalk();
    // The step comes before the read, so the entry at the seeded position is not the first one
    // drawn. 16 bits cover the 65,536 entries exactly, so the index needs no bounds check.
    walk.index = static_cast<std::uint16_t>(walk.index + walk.delta);
    return walk.randoms[walk.index];
}

float Interval(float max) {
    const float r = Draw();
    const float twice = r + r;
    return (twice - 1.0f) * max;
}

}  // namespace

void FastRandom::SET_SEED(std::int32_t seed) { Seed(TheWalk(), seed); }

float FastRandom::Value() { return Draw(); }

bool FastRandom::Boolean() { return Draw() > 0.5f; }

std::int32_t FastRandom::RANGE(std::int32_t min, std::int32_t max) {
    const float r = Draw();
    // Subtracted unsigned because the distance can pass int32, where signed overflow is undefined.
    const auto span = static_cast<std::int32_t>(static_cast<std::uint32_t>(max) - static_cast<std::uint32_t>(min));
    const float scaled = r * static_cast<float>(span);
    // `min` is added before truncating: min -3, max 3 and a draw of 0.25 give -1.5, thus -1.
    return TruncateToInt32(scaled + static_cast<float>(min));
}

float FastRandom::RANGE(float min, float max) {
    const float r = Draw();
    const float span = max - min;
    const float scaled = span * r;
    return scaled + min;
}

float FastRandom::RANGE_INTERVAL(float max) { return Interval(max); }

std::int32_t FastRandom::RANGE_INTERVAL(std::int32_t max) {
    const float r = Draw();
    const float twice = r + r;
    const float centred = twice - 1.0f;
    return TruncateToInt32(centred * static_cast<float>(max));
}

std::int32_t FastRandom::RANGE_FROM_ZERO(std::int32_t max) {
    const float r = Draw();
    return TruncateToInt32(r * static_cast<float>(max));
}

glm::vec4 FastRandom::COLOR(float min, float max) {
    const float red = RANGE(min, max);
    const float green = RANGE(min, max);
    const float blue = RANGE(min, max);
    return {red, green, blue, 1.0f};
}

glm::vec4 FastRandom::COLOR_INTERVAL(float max) {
    const float red = Interval(max);
    const float green = Interval(max);
    const float blue = Interval(max);
    return {red, green, blue, 1.0f};
}

// A position outside 0 to 65535 throws std::out_of_range; a negative one becomes a huge index and
// throws too.
float FastRandom::TableAt(int position) { return TheWalk().randoms.at(static_cast<std::size_t>(position)); }
std::uint16_t FastRandom::Index() { return TheWalk().index; }
std::uint16_t FastRandom::Delta() { return TheWalk().delta; }

}  // namespace MyFramework
