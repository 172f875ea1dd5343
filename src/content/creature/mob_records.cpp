#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"

#include <algorithm>

namespace vantrel::content {

Creature MobRecord(std::int32_t level, std::uint32_t seed) {
    Creature record = DesignedCreature(static_cast<int>(seed % 3u));
    const std::int32_t partLevel = std::clamp(level, std::int32_t{1}, ChastParameters::kMaxLevel);
    for (ChastParameters& part : record.chast) part.level = partLevel;
    return record;
}

}  // namespace vantrel::content
