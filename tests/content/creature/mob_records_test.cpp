#include "content/creature/mob_records.h"

#include "content/creature/body_showcase_creatures.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TEST(MobRecords, ThreeSeedsGiveTheThreeDesignsWithEveryPartAtTheMobsLevel) {
    for (std::uint32_t seed = 0; seed < 3; ++seed) {
        const Creature mob = MobRecord(7, seed);
        const Creature design = DesignedCreature(int(seed));
        ASSERT_EQ(mob.chast.size(), design.chast.size()) << seed;
        for (std::size_t i = 0; i < mob.chast.size(); ++i) {
            EXPECT_EQ(mob.chast[i].id, design.chast[i].id) << seed;
            EXPECT_EQ(mob.chast[i].level, 7) << seed;
        }
    }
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
