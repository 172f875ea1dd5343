/*
 * Compares, stores and reads in the stacking-check settings; FromTuning returns a new value and
 * leaves storing it in Current to the caller.
 */
#include "creature/model/correction_settings.h"

#include <cmath>

namespace vantrel {

namespace {

// A NaN on either side makes this false, so settings holding one match nothing, not even
// themselves.
bool Close(float a, float b) { return std::fabs(a - b) <= 1e-7f; }

std::uint8_t TuningCount(float value) {
    if (std::isnan(value)) return 0;
    const double rounded = std::nearbyint(static_cast<double>(value));
    // The bounds are tested before the cast, because converting a float outside the target's range
    // is undefined: 300 gives 255, -4 gives 0, 2.5 gives 2.
    if (rounded <= 0) return 0;
    if (rounded >= 255) return 255;
    return static_cast<std::uint8_t>(rounded);
}

}  // namespace

bool CorrectionSettings::SameAs(const CorrectionSettings& other) const {
    return Close(deltaPositionGlaz, other.deltaPositionGlaz) && Close(deltaPosition, other.deltaPosition) &&
           targetCountPartHvost == other.targetCountPartHvost && targetCountPart == other.targetCountPart &&
           Close(scaleDelta, other.scaleDelta);
}

CorrectionSettings& CorrectionSettings::Current() {
    static CorrectionSettings settings;
    return settings;
}

CorrectionSettings CorrectionSettings::FromTuning(std::span<const float> tuning, const CorrectionSettings& current) {
    CorrectionSettings result = current;
    if (tuning.size() > 0) result.deltaPositionGlaz = tuning[0];
    if (tuning.size() > 1) result.deltaPosition = tuning[1];
    if (tuning.size() > 2) result.targetCountPartHvost = TuningCount(tuning[2]);
    if (tuning.size() > 3) result.targetCountPart = TuningCount(tuning[3]);
    if (tuning.size() > 4) result.scaleDelta = tuning[4];
    return result;
}

}  // namespace vantrel
