#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TEST(MobRecords, HuntersCarryTheirDesignAsTheirLevelAllowsWithEveryPartAtThatLevel) {
    const ChastiTela& catalogue = ChastiTela::Current();
    for (std::uint32_t seed : {0u, 2u})
        for (std::int32_t level : {1, 2, 3, 7, 12}) {
            SCOPED_TRACE(testing::Message() << "design " << seed << " level " << level);
            const Creature mob = MobRecord(level, seed);
            const Creature design = DesignedCreature(int(seed));
            std::size_t next = 0;
            for (const ChastParameters& planned : design.chast) {
                const Cube& wanted = *catalogue.Entry(planned.id);
                if (wanted.MonstrLevel <= level) {
                    // Allowed: it stands as designed.
                    ASSERT_LT(next, mob.chast.size());
                    EXPECT_EQ(mob.chast[next].id, planned.id);
                    EXPECT_EQ(mob.chast[next].pos, planned.pos);
                    ++next;
                    continue;
                }
                // Too strong for the level: the same kind of part at the level, or nothing.
                if (next < mob.chast.size() && mob.chast[next].pos == planned.pos) {
                    const Cube& given = *catalogue.Entry(mob.chast[next].id);
                    EXPECT_EQ(given.typeDetal, wanted.typeDetal);
                    EXPECT_LE(given.MonstrLevel, level);
                    ++next;
                }
            }
            EXPECT_EQ(next, mob.chast.size()) << "nothing besides the design";
            for (const ChastParameters& part : mob.chast) {
                EXPECT_LE(catalogue.Entry(part.id)->MonstrLevel, level);
                EXPECT_EQ(part.level, level);
            }
        }
}

TEST(MobRecords, AYoungCoralHunterBitesWithAPlainJawAndHasNoPoisonDartsOrDischarge) {
    std::vector<std::int32_t> ids;
    for (const ChastParameters& part : MobRecord(2, 0).chast) ids.push_back(part.id);
    // Shark jaw -> jaw, keen eye -> eye, long and horned spikes -> spikes, fan tail -> tail, jet
    // -> accelerator, long stalk eye -> stalk eye; poison, poisoned darts and the passive
    // discharge ask for levels 3 to 8 and are left off.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{9, 15, 31, 31, 31, 22, 25, 18, 31}));
}

TEST(MobRecords, TheGrazerIsASmallPreyWithAPlainTrunkAndEyesAndNothingElse) {
    const Creature prey = MobRecord(7, 1);
    const Creature design = DesignedCreature(1);
    EXPECT_LT(prey.telo.dlina, design.telo.dlina) << "a shorter body";
    for (std::size_t i = 0; i < prey.telo.shirina.size(); ++i) EXPECT_LT(prey.telo.shirina[i], design.telo.shirina[i]) << i;
    std::vector<std::int32_t> ids;
    for (const ChastParameters& part : prey.chast) {
        ids.push_back(part.id);
        EXPECT_EQ(part.level, 7);
    }
    // The plain trunk and the plain eyes: no tail, accelerator, fin or weapon.
    EXPECT_EQ(ids, (std::vector<std::int32_t>{1, 15}));
    EXPECT_EQ(prey.telo.material.texture, design.telo.material.texture) << "it keeps the grazer's skin";
}

TEST(MobRecords, LevelsOutsideThePartRangeAreTakenToItsEnds) {
    struct Case {
        std::int32_t asked, built;
    };
    for (Case c : {Case{0, 1}, Case{-4, 1}, Case{1, 1}, Case{900, ChastParameters::kMaxLevel}})
        for (const ChastParameters& part : MobRecord(c.asked, 4).chast) EXPECT_EQ(part.level, c.built) << c.asked;
}

}  // namespace
}  // namespace vantrel::content
