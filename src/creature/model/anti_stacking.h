#pragma once
/// CheckCorrectionCreature ("check the creature's correction"): the anti-stacking check. A player
/// can pile many copies of a part onto one spot; the check finds such piles in a creature record
/// and writes a verdict into every part's status: of two overlapping parts of different kinds or
/// ids the one judged second is active only in cheat rooms; of two overlapping copies of one part
/// one becomes a duplicate of the other; and a part id with more copies than allowed has its
/// nearly identical duplicates disabled.
///
/// The check places one box proxy per part instance (two for a mirrored part) in a collision
/// world of its own and asks which proxies overlap; the world lives for one check. It uses the
/// current `CorrectionSettings`. Runs to its end inside the call; main thread only.

#include "creature/model/correction_settings.h"
#include "creature/model/creature_record.h"

#include <cstdint>

#include <glm/mat4x4.hpp>

namespace vantrel {

class ChastiTela;

class CheckCorrectionCreature {
public:
    CheckCorrectionCreature() = delete;

    /// Counts checks; wraps.
    static inline std::uint8_t correctionIndex = 0;
    /// The size of the shared overlap buffer: 510 proxies at most, with room to spare.
    static constexpr std::size_t kOverlapBuffer = 765;

    /// Rewrites every part's status, mainPartIndex and setMainPartIndex.
    static void Check(Creature& creature, const ChastiTela& catalogue);
    /// The thinning pass over the duplicates the overlap pass found.
    static void ControllCreature(Creature& creature, const ChastiTela& catalogue, const CorrectionSettings& settings);

    /// The proxy's local transform for a part (mirrored twin when advPart), as the check places it.
    static glm::mat4 ProxyTransform(const ChastParameters& part, float iconScale, bool onBody, bool advPart, float& proxyScale);
};

/// The updates a record needs after reading or before writing.
namespace creature_correction {
/// Runs the check and stamps the current settings into the record.
void UpdateCreatureToNewParams(Creature& creature, const ChastiTela& catalogue);
/// Brings a record read from an older version up to date: length at least 0.2, part scales
/// within 0.5..1.5 of 0.4 x the part's icon scale, then the check and the stamp.
void ConvertCreatureToNewVersion(Creature& creature, const ChastiTela& catalogue);
}  // namespace creature_correction

}  // namespace vantrel
