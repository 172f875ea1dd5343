/*
 * Works out a part's achievement bonus from its owner's main record, and which part levels an
 * owner's own level permits.
 */
#include "creature/model/change_material.h"

#include "creature/model/achievements.h"

#include <algorithm>

namespace vantrel {

namespace {

float BonusFactor(float step, std::int32_t level) {
    // Level 1 adds nothing: step 0.1 gives 1 at level 1 and 1.2 at level 3.
    const float levels = static_cast<float>(level - 1);
    const float share = step * levels;
    return 1.0f + share;
}

std::int32_t RequiredLevel(std::int32_t monstrLevel) { return monstrLevel > 0 ? monstrLevel : 1; }

}  // namespace

float ChangeMaterial::GetKoef(const ChangeMaterial& mainRecord) const {
    if (hp) return BonusFactor(Statistic::trB, mainRecord.levelhp);
    if (damage) return BonusFactor(Statistic::plotB, mainRecord.leveldamage);
    if (speed) return BonusFactor(Statistic::plB, mainRecord.levelspeed);
    return 1;
}

bool ChangeMaterial::IsLevelCorrectInMultiplayer(std::int32_t ownerLevel, bool ultimate) const {
    if (level > maxLevelTotal) return false;
    if (level > maxLevel && !ultimate) return false;
    // The part's first level needs monstrLevel and each further one a level more: monstrLevel 5 at
    // level 3 needs owner 7.
    return level + RequiredLevel(monstrLevel) - 1 <= ownerLevel;
}

std::int32_t ChangeMaterial::GetMaxCorrectLevel(std::int32_t ownerLevel) const {
    const std::int32_t c = (ownerLevel + 1) - RequiredLevel(monstrLevel);
    if (c <= 0) return 1;
    return std::min({maxLevel, c, maxLevelTotal});
}

}  // namespace vantrel
