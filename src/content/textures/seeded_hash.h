#pragma once
/// A small integer hash for seeded generation: the same inputs give the same bits everywhere.
/// Wrapping is done in unsigned types on purpose.

#include <cstdint>

namespace vantrel::content {

inline std::uint32_t Hash(std::uint32_t value) {
    value ^= value >> 16;
    value *= 0x7FEB352Du;
    value ^= value >> 15;
    value *= 0x846CA68Bu;
    value ^= value >> 16;
    return value;
}

inline std::uint32_t Hash(std::uint32_t a, std::uint32_t b, std::uint32_t seed) {
    return Hash(a * 0x9E3779B1u ^ Hash(b * 0x85EBCA77u ^ Hash(seed)));
}

/// A value in [0, 1) from the hash.
inline float HashToUnit(std::uint32_t hash) { return float(hash >> 8) / 16777216.0f; }

}  // namespace vantrel::content
