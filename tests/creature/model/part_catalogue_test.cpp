/*
 * Checks the arithmetic behind part prices, part values and movement factors, then the built-in
 * catalogue that uses it. The first tests feed hand-made entries to static formulas. The later
 * ones build the catalogue from its templates and check its contents, the total worth of a
 * creature and the list of newly unlocked parts.
 */
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

#include <set>

namespace vantrel {
namespace {

// Makes an entry with a base price, the price of the first upgrade and the amount by which that
// price grows per level.
Cube Entry(float pi, float spi, std::int32_t price = 7) {
    Cube cube;
    cube.dnk = price;
    cube.dnkUpdt = pi;
    cube.speedOfDnkUpdt = spi;
    return cube;
}

TEST(PartCatalogue, UpgradePricesRoundHalfToEven) {
    const Cube cube = Entry(2.5f, 0);
    // The running sum is rounded and an upgrade costs the difference between two rounded sums.
    // With 2.5 per level the sums 2.5, 5, 7.5 and 10 round to 2, 5, 8 and 10, which gives the
    // prices 2, 3, 3 and 2.
    const std::int32_t expectedPrice[] = {2, 3, 3, 2};
    // The worth at a level is the base price of 7 plus the rounded sum of the upgrades before it,
    // so level 1 is worth just 7 and level 4 is worth 7 + 8.
    const std::int32_t expectedWorth[] = {7, 9, 12, 15};
    Cube placed = cube;
    for (std::int32_t level = 1; level <= 4; ++level) {
        placed.level = level;
        EXPECT_EQ(ChastiTela::CalculateIncreaseDnk(cube, level), expectedPrice[level - 1]) << level;
        EXPECT_EQ(ChastiTela::CalculateDnk(placed), expectedWorth[level - 1]) << level;
    }
}

TEST(PartCatalogue, TheWorthIsThePriceAndEveryUpgradeSoFar) {
    for (const auto& [pi, spi] : {std::pair{2.5f, 0.0f}, {3.3f, 1.7f}, {0.5f, 0.25f}, {7.0f, 3.5f}}) {
        Cube cube = Entry(pi, spi);
        std::int32_t sum = cube.dnk;
        for (std::int32_t level = 1; level <= 30; ++level) {
            cube.level = level;
            EXPECT_EQ(ChastiTela::CalculateDnk(cube), sum) << pi << " " << spi << " " << level;
            // The price is added after the comparison because CalculateIncreaseDnk gives the cost
            // of going from this level to the next. Rounding each upgrade by itself would let the
            // two sides drift apart.
            sum += ChastiTela::CalculateIncreaseDnk(cube, level);
        }
    }
}

TEST(PartCatalogue, ValuesGrowByIncreaseAndItsGrowth) {
    Cube cube;
    cube.velichina0 = 3;
    cube.deltaVelichina = 2;
    cube.SpeedDeltaVelichina = 0.5f;
    // The step itself grows by 0.5 per level: 3, then +2, +2.5 and +3.
    const float expected[] = {3, 5, 7.5f, 10.5f};
    for (std::int32_t level = 1; level <= 4; ++level) {
        cube.level = level;
        EXPECT_FLOAT_EQ(ChastiTela::CalculateVelichina(cube), expected[level - 1]);
        if (level < 4) {
            EXPECT_FLOAT_EQ(ChastiTela::CalculateIncreaseVelichina(cube, level), expected[level] - expected[level - 1]);
        }
    }
}

TEST(PartCatalogue, APartOfBodyCountsEveryMergedCopyAtItsOwnLevel) {
    ChangeMaterial record;
    record.velichina0 = 3;
    record.updateVel = 2;
    record.SpeedDeltaVelichina = 0;
    record.level = 1;
    record.childParams.resize(2);
    record.childParams[0].level = 2;
    record.childParams[1].level = 3;
    // The record counts at level 1 and its two merged copies at levels 2 and 3, giving 3, 5 and 7.
    // The second argument multiplies the sum, 15 * 1.1 = 16.5.
    EXPECT_FLOAT_EQ(ChastiTela::CalculateVelichina(record, 1.1f), (3 + 5 + 7) * 1.1f);
}

TEST(PartCatalogue, SpeedAndTurnFactorsFallWithEveryLevelFasterForBots) {
    struct Case {
        std::int32_t level;
        float player;
        float bot;
    };
    // Levels 0 and 1 both leave the factor at 1, so the fall starts at level 2.
    for (const Case c : {Case{0, 1, 1}, {1, 1, 1}, {2, 0.9215f, 0.9025f}, {3, 0.8740f, 0.8383f}, {10, 0.6799f, 0.5637f},
                         {50, 0.1981f, 0.07135f}}) {
        EXPECT_NEAR(ChastiTela::GetSpeedKoef(c.level, false), c.player, 5e-5f) << c.level;
        EXPECT_NEAR(ChastiTela::GetRotationKoef(c.level, true), c.bot, 5e-5f) << c.level;
    }
}

TEST(PartCatalogue, TheTemplatesMakeAPlayableCatalogue) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    ASSERT_GE(catalogue.Size(), 30u);
    std::set<TypeDetal> kinds;
    std::set<std::string> keys;
    bool firstMouth = false;
    bool firstEye = false;
    for (const Cube& cube : catalogue.objCube) {
        kinds.insert(cube.typeDetal);
        EXPECT_TRUE(keys.insert(cube.nameChast).second) << cube.nameChast;
        EXPECT_LE(cube.MonstrLevel, 10) << cube.nameChast;
        // The numeric order of the enumerators matters here: 0 to 4 are taken as mouths and 5 to 7
        // as eyes.
        const int kind = static_cast<int>(cube.typeDetal);
        if (kind <= 4 && cube.MonstrLevel == 1 && cube.dnk <= 5) firstMouth = true;
        if (kind >= 5 && kind <= 7 && cube.MonstrLevel == 1 && cube.dnk <= 5) firstEye = true;
    }
    EXPECT_EQ(kinds.size(), 15u);
    EXPECT_TRUE(firstMouth && firstEye);  // a new creature's 10 DNA buy a mouth and an eye
    for (std::size_t i = 1; i < catalogue.Size(); ++i) {
        const Cube& before = catalogue.objCube[i - 1];
        const Cube& after = catalogue.objCube[i];
        // Only neighbours of the same type are compared, so variants of one kind have to stand
        // together from cheapest to dearest.
        if (before.typeDetal == after.typeDetal) {
            EXPECT_GT(after.dnk, before.dnk) << after.nameChast;  // the stronger variant costs more
        }
    }
}

TEST(PartCatalogue, TheTotalCountsPartsAndUpgradesWithinLimits) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    std::vector<ChastParameters> parts(2);
    // Ids start at 1, so id 1 is the entry at index 0. Level 3 means two upgrades were paid, hence
    // the 2 passed to PriceSum.
    parts[0].id = 1;
    parts[0].level = 3;
    parts[1].id = 999;  // not in the catalogue: worth nothing
    const Cube& trunk = catalogue.objCube[0];
    const std::int32_t expected = 10 + trunk.dnk + ChastiTela::PriceSum(trunk.dnkUpdt, trunk.speedOfDnkUpdt, 2);
    EXPECT_EQ(catalogue.GetTotalDNK(10, parts), expected);
    EXPECT_EQ(catalogue.GetTotalDNK(-5, {}), 0);
    // The sum is clamped instead of overflowing, and its upper limit is one below the largest
    // 32-bit value.
    EXPECT_EQ(catalogue.GetTotalDNK(2147483647, parts), 2147483646);
}

TEST(PartCatalogue, NewPartsAreThoseUnlockedSinceTheLastVisit) {
    const ChastiTela catalogue = ChastiTela::FromTemplates();
    for (const std::int32_t index : catalogue.NewPartIndices(0, 3)) {
        const auto required = catalogue.objCube[static_cast<std::size_t>(index)].MonstrLevel;
        // Parts open from level 1 do not count as new, even when the last visit is given as 0.
        EXPECT_TRUE(required > 1 && required <= 3);
    }
    EXPECT_FALSE(catalogue.NewPartIndices(0, 3).empty());
    EXPECT_TRUE(catalogue.NewPartIndices(5, 5).empty());
}

}  // namespace
}  // namespace vantrel
