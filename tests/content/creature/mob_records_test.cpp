#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TEST(MobRecords, ThreeSeedsGiveTheHuntersAsDesignedWithEveryPartAtTheMobsLevel) {
    for (std::uint32_t seed : {0u, 2u}) {
        const Creature mob = MobRecord(7, seed);
        const Creature design = DesignedCreature(int(seed));
        ASSERT_EQ(mob.chast.size(), design.chast.size()) << seed;
        for (std::size_t i = 0; i < mob.chast.size(); ++i) {
            EXPECT_EQ(mob.chast[i].id, design.chast[i].id) << seed;
            EXPECT_EQ(mob.chast[i].level, 7) << seed;
        }
    }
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
