#pragma once
/// The five settings of the anti-stacking check. The lobby server may retune them, and every
/// creature record carries a copy of the settings its parts' statuses were worked out with, so a
/// record checked under other settings is checked again. Main thread only.

#include <cstdint>
#include <span>

namespace vantrel {

struct CorrectionSettings {
    /// Squared distance within which two copies of an eye count as stacked.
    float deltaPositionGlaz = 0.00025f;
    /// The same for the other part kinds.
    float deltaPosition = 0.001f;
    /// Tails are thinned only from this many copies on.
    std::uint8_t targetCountPartHvost = 9;
    /// A part id is thinned only when it has more copies than this.
    std::uint8_t targetCountPart = 3;
    /// Not used by the check; part of the stamp so that changing it re-checks every record.
    float scaleDelta = 0.333f;

    /// Floats within 1e-7 of each other and identical counts.
    bool SameAs(const CorrectionSettings& other) const;

    /// The process-wide current settings.
    static CorrectionSettings& Current();

    /// The lobby's tuning floats 0 to 4, in the order above. The counts are rounded half to even
    /// and kept within 0..255 before they become counts; a missing value keeps its setting.
    static CorrectionSettings FromTuning(std::span<const float> tuning, const CorrectionSettings& current);
};

}  // namespace vantrel
