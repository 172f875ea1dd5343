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

}  // namespace MyFramework
