/*
 * Checks what WithStarterKit does to a creature: one without a mouth comes back with a jaw, eyes,
 * a tail and weapons while its own record stays as it was, and one that can eat gets no extra
 * parts. A last sweep holds the part sizes of the kit, the designs and a sample of mobs to the
 * range a record can store.
 */
#include "content/creature/starter_kit.h"

#include "content/creature/body_showcase_creatures.h"
#include "content/creature/mob_records.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <utility>

namespace vantrel::content {
namespace {

// Part ids start at 1, so id 1 reads entry 0; the id must be one the catalogue holds.
TypeDetal KindOf(const ChastParameters& part) { return ChastiTela::Current().objCube[std::size_t(part.id) - 1].typeDetal; }

TEST(StarterKit, ACreatureWithoutAMouthSwimsWithAJawEyesATailAndEveryWeapon) {
    const Creature bare(TeloParameters::Default(), {}, StatisticsCreature{}, "Bare", 1, false);
    ASSERT_FALSE(HasMouth(bare));
    const Creature kitted = WithStarterKit(bare);
    EXPECT_TRUE(bare.chast.empty()) << "the saved record keeps only its own parts";
    EXPECT_TRUE(HasMouth(kitted));
    // Each kind, and how many parts of it the creature shows (a mirrored entry is a pair).
    const std::map<TypeDetal, int> kinds = {{TypeDetal::Всеядная, 1}, {TypeDetal::Глаз, 2},   {TypeDetal::Шип, 6},
                                            {TypeDetal::Хвост, 1},    {TypeDetal::Стрела, 2}, {TypeDetal::Яд, 1},
                                            {TypeDetal::Разряд, 2}};
    std::map<TypeDetal, int> shown;
    for (const ChastParameters& part : kitted.chast) {
        shown[KindOf(part)] += part.hasMirror == ChastParameters::Mirror::Mirror ? 2 : 1;
        EXPECT_FALSE(part.materials.empty()) << "the lent parts are coloured";
    }
    // Whole maps are compared, so an extra kind fails just as a missing one does.
    EXPECT_EQ(shown, kinds);
    EXPECT_EQ(KindOf(kitted.chast.front()), TypeDetal::Всеядная) << "the jaw leads, at the nose";
    // Starts at 1 because the jaw itself is first; a part level with it would fail too.
    for (std::size_t i = 1; i < kitted.chast.size(); ++i) EXPECT_LT(kitted.chast[i].pos.y, kitted.chast.front().pos.y) << i;
}

TEST(StarterKit, ACreatureThatCanEatKeepsItsOwnDesign) {
    const Creature designed = DesignedCreature(1);
    ASSERT_TRUE(HasMouth(designed));
    EXPECT_EQ(WithStarterKit(designed).chast.size(), designed.chast.size());
}

TEST(StarterKit, TheKitTheDesignsAndThePondsMobsHoldPartSizesARecordCanStore) {
    const Creature bare(TeloParameters::Default(), {}, StatisticsCreature{}, "Bare", 1, false);
    std::vector<std::pair<std::string, Creature>> records{{"kit", WithStarterKit(bare)}};
    for (int design = 0; design < 3; ++design) records.emplace_back("design " + std::to_string(design), DesignedCreature(design));
    // Four levels by three seeds give 12 mobs, 16 records with the kit and the three designs.
    for (std::int32_t level : {1, 4, 10, 40})
        for (std::uint32_t seed : {0u, 1u, 2u})
            records.emplace_back("mob " + std::to_string(level) + "/" + std::to_string(seed), MobRecord(level, seed));
    for (const auto& [name, record] : records) {
        for (const ChastParameters& part : record.chast) {
            // A record holds 0.2 .. 0.6 of the icon scale (the last hundredth is rounding).
            const float icon = ChastiTela::Current().objCube[std::size_t(part.id) - 1].iconScale;
            // For an icon scale of 2 the part's scale must lie between 0.4 and 1.22.
            EXPECT_LE(part.scale, 0.61f * icon) << name << " part " << part.id;
            EXPECT_GE(part.scale, 0.2f * icon) << name << " part " << part.id;
        }
    }
}

}  // namespace
}  // namespace vantrel::content
