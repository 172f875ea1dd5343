#pragma once
/// The creature byte record: the byte form of a `Creature` in versions 1, 2 and 3 (3 is current
/// and the only one the game writes). Creatures are stored, synced, carried in pictures and sent
/// to the room server in this form.
///
/// Layout: body block (21 bytes), part count (1), one part block per part (10 + 8n bytes in
/// versions 1 and 2, 11 + 8n in version 3, n material keys), statistics (38), name (1 + n bytes
/// of UTF-8); versions 2 and 3 then carry each part's anti-stacking status, the five settings
/// they were worked out with, a 16-bit byte sum, the length modulo 256 and the version.
///
/// Reading never trusts the version byte alone: a record whose trailer does not fit is read
/// again as the version below, and a record that fits no version is refused with
/// `CreatureRecordError`. A record is refused when it is shorter than any record, names a part
/// the catalogue does not have, or points a duplicate at a part it does not hold. Reading and
/// writing may run the anti-stacking check on the record; main thread.

#include "creature/model/creature_record.h"

#include <cstdint>
#include <functional>
#include <span>
#include <stdexcept>
#include <vector>

namespace vantrel {

class ChastiTela;

class CreatureRecordError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace creature_bytes {

using Bytes = std::vector<std::uint8_t>;

inline constexpr std::size_t kBodyBlockSize = 21;
inline constexpr std::size_t kStatisticsBlockSize = 38;
/// Body, part count, statistics and the name's length byte: no record is shorter.
inline constexpr std::size_t kMinimumRecordSize = kBodyBlockSize + 1 + kStatisticsBlockSize + 1;
inline constexpr std::size_t kMaxParts = 255;
inline constexpr std::size_t kMaxKeysPerPart = 255;

/// Where a converted or restamped record is saved when the reader is asked to save it.
using SaveCreature = std::function<void(const Creature& creature, std::int32_t planet)>;
void SetSaveCreature(SaveCreature save);

/// The record in the given version (1, 2 or 3). For versions 2 and 3 a record checked under
/// other settings is checked again first; part positions beyond their range are clamped in the
/// record itself. Throws CreatureRecordError for more than 255 parts or keys, or a part id the
/// catalogue does not have.
Bytes ToArray(Creature& creature, std::uint8_t version, const ChastiTela& catalogue);

/// Reads a record; throws CreatureRecordError when no version fits. `versionRead`, when given,
/// gets the version the record was read as. An old record, or one checked under other settings,
/// is brought up to date unless `asStored` asks for the record exactly as the bytes hold it (for
/// support tools).
Creature FromArray(std::span<const std::uint8_t> bytes, std::int32_t planet, bool needSaveAfterUpdate, bool needGetRealTotalDNA,
                   const ChastiTela& catalogue, int* versionRead = nullptr, bool asStored = false);

/// A deep copy through the byte form. The copy's settings stamp is left empty, so its first
/// write checks it again.
Creature Copy(Creature& creature, const ChastiTela& catalogue);

// The blocks, for callers that need one piece.
Bytes TeloToArray(const TeloParameters& telo, std::uint8_t version);
Bytes ChastToArray(ChastParameters& part, std::uint8_t version, const ChastiTela& catalogue);
Bytes StatisticToArray(const Creature& creature);
Bytes NameToArray(const Creature& creature);

}  // namespace creature_bytes

}  // namespace vantrel
