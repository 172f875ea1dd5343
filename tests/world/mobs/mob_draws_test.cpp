// The seeded first decisions of a mob: the same planet, level and place give the same body,
// slots, mouth family and budget; the ranges hold; menu and peaceful mobs choose their mouths
// without disturbing what a mob draws after.
#include "world/mobs/mob_draws.h"

#include "creature/model/part_catalogue.h"
#include "framework/core/fast_random.h"

#include <gtest/gtest.h>

#include <set>
#include <tuple>

namespace vantrel {
namespace {

using MyFramework::FastRandom;

constexpr std::int32_t kBodyTextures = 18;

// The three experience numbers are fixed here so that the budgets below can be worked out by hand:
// the first steps cost 15, 15, 25, 35 and 45.
ChastiTela Catalogue() {
    ChastiTela catalogue = ChastiTela::FromTemplates();
    catalogue.exp0 = 15;
    catalogue.incExp = 10;
    catalogue.speedIncExp = 0;
    return catalogue;
}

// Compares without a tolerance, because the same seed must repeat the same floats exactly.
bool SameBody(const MobBody& a, const MobBody& b) {
    return a.dlina == b.dlina && a.widths == b.widths && a.color == b.color && a.texture == b.texture &&
           a.patternShift == b.patternShift && a.patternScale == b.patternScale && a.contour == b.contour &&
           a.contourShift == b.contourShift && a.alpha == b.alpha && a.inverseAlpha == b.inverseAlpha;
}

TEST(MobDraws, TheSamePlanetLevelAndPlaceGiveTheSameMobAndNeighboursDiffer) {
    const ChastiTela catalogue = Catalogue();
    const std::tuple<std::int32_t, std::int32_t, std::int32_t> cases[] = {
        {1, 1, 1}, {1, 1, 2}, {1, 2, 1}, {2, 1, 1}, {906, 7, 3}, {-5, 3, 1}, {2147483000, 40, 4}, {12, 500, 1},
    };
    std::set<float> lengths;
    for (const auto& [planet, level, number] : cases) {
        SCOPED_TRACE(testing::Message() << planet << " " << level << " " << number);
        const MobSketch first = SketchMob(planet, level, number, kBodyTextures, catalogue);
        // The generator's state is shared, so moving it between the two sketches shows that
        // SketchMob seeds it anew and does not depend on earlier draws.
        FastRandom::SET_SEED(12345);  // whatever ran in between
        FastRandom::Value();
        const MobSketch again = SketchMob(planet, level, number, kBodyTextures, catalogue);
        EXPECT_TRUE(SameBody(first.body, again.body));
        EXPECT_EQ(first.slots, again.slots);
        EXPECT_EQ(first.mouth, again.mouth);
        EXPECT_EQ(first.budget, again.budget);
        lengths.insert(first.body.dlina);

        const MobBody& body = first.body;
        EXPECT_GE(body.dlina, 0.2f);
        EXPECT_LT(body.dlina, 1.0f);
        for (float width : body.widths) {
            EXPECT_GE(width, 0.5f);
            EXPECT_LT(width, 1.5f);
        }
        EXPECT_GE(body.texture, 0);
        EXPECT_LT(body.texture, kBodyTextures);
        EXPECT_GE(body.color.r, 0.65f);
        EXPECT_LE(std::abs(body.patternShift.g), 0.4f);
        EXPECT_GE(first.slots, 3);
        // The bound grows with the level: level 1 allows fewer than 5 slots, and level 500 fewer
        // than 3 + 125 + 2 = 130.
        EXPECT_LT(first.slots, 3 + level / 4 + 2);
    }
    // The set drops duplicates, so two mobs of equal length would make it smaller than the list of
    // cases.
    EXPECT_EQ(lengths.size(), std::size(cases)) << "each mob has a body of its own";
}

TEST(MobDraws, TheSeedWalksTheTableFromThePlaceInTheLevel) {
    // Planet 0, level 1, place 1: seed 33 + 271 = 304; one draw for the level and one for the
    // place are discarded, so the body's first draw is the walk's third.
    SeedMob(0, 1, 1);
    const float length = FastRandom::RANGE(0.2f, 1.0f);
    FastRandom::SET_SEED(304);
    FastRandom::Value();
    FastRandom::Value();
    // One draw more or fewer inside SeedMob would give another number here and change the body of
    // every seeded mob.
    EXPECT_EQ(length, FastRandom::RANGE(0.2f, 1.0f));
}

TEST(MobDraws, SlotsGrowWithTheLevel) {
    struct Case {
        std::int32_t level, fewest, most;
    };
    // 3 + RANGE(RANGE_FROM_ZERO(level / 6), level / 4 + 2): the upper bound is excluded.
    for (const Case c : {Case{1, 3, 4}, Case{4, 3, 5}, Case{12, 3, 7}, Case{40, 3, 14}}) {
        std::set<std::int32_t> seen;
        for (std::int32_t seed = 0; seed < 3000; ++seed) {
            FastRandom::SET_SEED(seed);
            seen.insert(DrawSlotCount(c.level));
        }
        // The set is ordered, so its ends are the smallest and largest counts met. The 3000 seeds
        // have to be enough to reach both.
        EXPECT_EQ(*seen.begin(), c.fewest) << c.level;
        EXPECT_EQ(*seen.rbegin(), c.most) << c.level;
    }
}

TEST(MobDraws, TheMouthFamilyOfMenuPeacefulAndOrdinaryMobs) {
    FastRandom::SET_SEED(77);
    EXPECT_EQ(DrawMouthFamily(true, false), MouthFamily::chelustiPlot);
    EXPECT_EQ(FastRandom::Index(), 77) << "the menu's choice takes no draw";
    // No new seed is needed, as the menu's choice left the index at 77. The peaceful mob then
    // spends a draw whose result it does not use, which keeps the later draws in step with an
    // ordinary mob's.
    EXPECT_EQ(DrawMouthFamily(false, true), MouthFamily::hobotoki);
    const std::uint16_t afterPeace = FastRandom::Index();
    FastRandom::SET_SEED(77);
    DrawMouthFamily(false, false);
    EXPECT_EQ(FastRandom::Index(), afterPeace) << "a peaceful mob spends the same one draw";
    std::set<MouthFamily> families;
    for (std::int32_t seed = 0; seed < 100; ++seed) {
        FastRandom::SET_SEED(seed);
        families.insert(DrawMouthFamily(false, false));
    }
    EXPECT_EQ(families.size(), 4u);
    EXPECT_EQ(MouthFamilyName(MouthFamily::chelustVseyad), "chelustVseyad");
}

TEST(MobDraws, TheBudgetIsOneAndAHalfTimesTheExperienceOfTheFirstLevels) {
    const ChastiTela catalogue = Catalogue();
    // Level 1: 15 + (15 + 0) + (15 + 10) = 55, times 1.5.
    EXPECT_EQ(MobDnaBudget(1, catalogue), 82);
    // Level 3: 15 + 15 + 25 + 35 + 45 = 135.
    EXPECT_EQ(MobDnaBudget(3, catalogue), 202);
    ChastiTela curved = catalogue;
    curved.speedIncExp = 4;  // adds 0.5 x 4 x (i - 2)(i - 1): 0, 0, 4, 12 for i = 1..4
    // The curve adds 4 + 12 = 16 to the 135, and 151 x 1.5 = 226.5 is cut to 226.
    EXPECT_EQ(MobDnaBudget(3, curved), 226);
}

TEST(MobDraws, TheBodyKeyAddsTheShiftsToTheBodyColour) {
    MobBody body;
    body.color = {0.8f, 0.7f, 0.9f, 1.0f};
    body.patternShift = {0.1f, -0.2f, 0.0f, 1.0f};
    body.contourShift = {-0.3f, 0.1f, 0.05f, 1.0f};
    body.texture = 5;
    body.dlina = 0.6f;
    const TeloParameters telo = body.Telo();
    EXPECT_EQ(telo.dlina, 0.6f);
    EXPECT_EQ(telo.material.texture, 5);
    // The expected value is written as a sum so that it rounds just as Telo does. A shift is an
    // offset from the body colour, not a colour of its own.
    EXPECT_EQ(telo.material.color.g, 0.7f + -0.2f);
    EXPECT_EQ(telo.material.color2, Colour(1, 1, 1, 1));
    EXPECT_EQ(telo.material.conturColor.r, 0.8f + -0.3f);
    // The body length is passed on to the material as well, so both must carry the same 0.6.
    EXPECT_EQ(telo.material.dl, 0.6f);
}

}  // namespace
}  // namespace vantrel
