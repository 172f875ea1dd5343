/*
 * Turns floats into int16 wire codes, clamping before the cast, which would be undefined for
 * larger values.
 */
#include "multiplayer/match/wire_code.h"

#include <cmath>

namespace vantrel::multiplayer {

std::int16_t ToWireCode(float value) {
    // NaN would fail both comparisons below and reach the cast.
    if (std::isnan(value)) return 0;
    if (value >= 32767.0f) return 32767;
    if (value <= -32767.0f) return -32767;
    return static_cast<std::int16_t>(value);  // truncates toward zero
}

}  // namespace vantrel::multiplayer
