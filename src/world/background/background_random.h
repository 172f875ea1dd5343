#pragma once
/// The background's draws: placement of the far creature and the drift of the background
/// texture, which need not come out the same on any two runs. Unseeded (from the system) unless
/// a test seeds it. Main thread only.

#include <cstdint>

namespace vantrel::background {

/// A float in [0, 1).
float Value();
/// An int in [from, to).
std::int32_t Range(std::int32_t from, std::int32_t to);
/// Makes the draws repeatable from `seed` (tests).
void Seed(std::uint32_t seed);

}  // namespace vantrel::background
