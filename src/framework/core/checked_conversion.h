#pragma once
/// Float-to-integer conversion that is defined for every input: truncation toward zero, NaN
/// gives 0, values past the range are held at its ends. Seeded generation and the averages use
/// it so that no float can make a conversion undefined.

#include <cmath>
#include <cstdint>

namespace MyFramework {

constexpr std::int32_t TruncateToInt32(float value) {
    if (value != value) return 0;  // NaN
    if (value >= 2147483648.0f) return INT32_MAX;
    if (value <= -2147483648.0f) return INT32_MIN;
    return static_cast<std::int32_t>(value);
}

/// The 16-bit wire code of a match value (positions, unit values, scales already multiplied out):
/// held at +-32767, NaN 0, then truncated toward zero. -32768 never comes out, so a code read
/// back and sent again keeps its sign's range.
constexpr std::int16_t TruncateToInt16(float value) {
    if (value != value) return 0;  // NaN
    if (value >= 32767.0f) return 32767;
    if (value <= -32767.0f) return -32767;
    return static_cast<std::int16_t>(value);
}

}  // namespace MyFramework
