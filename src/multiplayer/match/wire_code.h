#pragma once
/// The number codes of the match's value packages and calls. A client's world origin is the
/// room's centre; a position coordinate travels as int16 = (coordinate - centre) x
/// `kPositionCode` (one step 0.005035554 units, range about +-165 units), a unit value (sine,
/// cosine, rotation components, strengths, factors) as value x 32767, a scale as value x 3276.7.
/// Every float-to-int16 conversion clamps to +-32767 (NaN gives 0) and then truncates toward
/// zero, on both ends, so a point beyond the range lands on its edge instead of wrapping round.
/// Plain functions; any thread.

#include <cstdint>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec2.hpp>

namespace vantrel::multiplayer {

/// World units to wire steps, and back.
inline constexpr float kPositionCode = 198.58788f;
inline constexpr float kPositionStep = 0.005035554f;
/// Unit values to the wire (x 32767) and back.
inline constexpr float kUnitCode = 32767.0f;
inline constexpr float kUnitStep = 0.00003051851f;
/// Scales to the wire.
inline constexpr float kScaleCode = 3276.7f;

/// A float on the wire: clamped to +-32767 (NaN gives 0), then truncated toward zero.
std::int16_t ToWireCode(float value);
/// A coordinate relative to the centre, as its position code.
inline std::int16_t PositionCode(float offset) { return ToWireCode(offset * kPositionCode); }
inline float FromPositionCode(std::int16_t code) { return float(code) * kPositionStep; }
/// A unit value (-1..1) as its code.
inline std::int16_t UnitCode(float value) { return ToWireCode(value * kUnitCode); }
inline float FromUnitCode(std::int16_t code) { return float(code) / kUnitCode; }

/// The place a value package gives its object: its first two values, relative to the room's
/// centre. The caller has checked that the package holds them.
inline glm::vec2 PackagePosition(const std::vector<std::int16_t>& values) {
    return {FromPositionCode(values[0]), FromPositionCode(values[1])};
}
/// The turn about the view axis a value package gives a creature: values 2 and 3 as the
/// rotation's w and z.
inline glm::quat PackageTurn(const std::vector<std::int16_t>& values) {
    return glm::quat(FromUnitCode(values[2]), 0.0f, 0.0f, FromUnitCode(values[3]));
}

}  // namespace vantrel::multiplayer
