#pragma once
/// Float-to-integer conversions of the creature formulas and byte forms, defined for every input
/// (NaN, infinities and overflow included), so that no conversion is undefined behaviour.

#include <cmath>
#include <cstdint>
#include <limits>

namespace vantrel {

/// Conversion toward zero. Values beyond int32 saturate, except that NaN and +infinity give
/// int32's minimum, as the appearance key's comparisons have always counted them.
inline std::int32_t TruncToInt32(float value) {
    if (std::isnan(value) || value == std::numeric_limits<float>::infinity()) return std::numeric_limits<std::int32_t>::min();
    if (value >= 2147483648.0f) return std::numeric_limits<std::int32_t>::max();
    if (value <= -2147483648.0f) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

/// Rounding to the nearest integer with ties to even, as the balance formulas round prices.
/// NaN gives 0; values beyond int32 saturate.
inline std::int32_t RoundHalfEvenToInt32(double value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(value);
    if (rounded >= 2147483647.0) return std::numeric_limits<std::int32_t>::max();
    if (rounded <= -2147483648.0) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(rounded);
}

/// The byte of a float32 expression in the creature byte record: widened to double, rounded half
/// to even, low 8 bits kept. NaN, infinities and values beyond int32 give 0, so a damaged value
/// can never be written as something else.
inline std::uint8_t RecordByte(float value) {
    if (!std::isfinite(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));
    if (rounded > 2147483647.0 || rounded < -2147483648.0) return 0;
    return static_cast<std::uint8_t>(static_cast<std::uint32_t>(static_cast<std::int32_t>(rounded)) & 0xFFu);
}

}  // namespace vantrel
