/*
 * Checks the defaults of a ChangeMaterial, how GetKoef() picks one bonus from the levels of a main
 * record, and which part levels a creature's own level permits.
 */
#include "creature/model/change_material.h"

#include "creature/model/achievements.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

TEST(ChangeMaterial, ANewRecordStartsAtLevelOneWithNeutralBonuses) {
    ChangeMaterial record;
    EXPECT_EQ(record.level, 1);
    EXPECT_EQ(record.maxLevel, 3);
    EXPECT_EQ(record.conturKoef, 1);
    EXPECT_EQ(record.currentAlpha, 1);
    record.hp = true;
    EXPECT_FLOAT_EQ(record.GetKoef(ChangeMaterial{}), 1);  // achievement levels start at 1
    ChastiTela::InitChange(record, Cube{});
    EXPECT_FLOAT_EQ(record.conturKoef, 0.99f);
}

TEST(ChangeMaterial, TheBonusFollowsTheFirstFlagInOrderHealthDamageSpeed) {
    ChangeMaterial main;
    main.levelhp = 5;
    main.leveldamage = 3;
    main.levelspeed = 2;
    struct Case {
        bool hp, damage, speed;
        float koef;
    };
    // The first set flag alone counts and adds 0.05 for each level above 1: health at level 5
    // gives 1 + 4 x 0.05 = 1.2, even with speed set too.
    for (const Case c : {Case{true, false, true, 1.2f}, {false, true, true, 1.1f}, {false, false, true, 1.05f}, {false, false, false, 1}}) {
        ChangeMaterial part;
        part.hp = c.hp;
        part.damage = c.damage;
        part.speed = c.speed;
        EXPECT_FLOAT_EQ(part.GetKoef(main), c.koef);
    }
}

TEST(ChangeMaterial, TheLevelRuleNeedsTheRequiredCreatureLevel) {
    ChangeMaterial part;
    part.level = 3;
    part.maxLevel = 10;
    part.monstrLevel = 5;
    // Level 3 needs creature level 5 + 3 - 1 = 7. Turned round, creature level 6 allows 6 - 5 + 1
    // = 2, and creature level 3 still gets 1.
    EXPECT_TRUE(part.IsLevelCorrectInMultiplayer(7, false));
    EXPECT_FALSE(part.IsLevelCorrectInMultiplayer(6, false));
    EXPECT_EQ(part.GetMaxCorrectLevel(6), 2);
    EXPECT_EQ(part.GetMaxCorrectLevel(3), 1);
    part.level = 11;
    EXPECT_FALSE(part.IsLevelCorrectInMultiplayer(100, false));
    // The flag lifts the part's own maxLevel of 10, but 501 is refused even with it, although
    // creature level 1000 is high enough.
    EXPECT_TRUE(part.IsLevelCorrectInMultiplayer(100, true));
    part.level = 501;
    EXPECT_FALSE(part.IsLevelCorrectInMultiplayer(1000, true));
}

}  // namespace
}  // namespace vantrel
