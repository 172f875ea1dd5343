#include "content/creature/starter_kit.h"

#include "content/creature/body_showcase_creatures.h"
#include "creature/model/part_catalogue.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TypeDetal KindOf(const ChastParameters& part) { return ChastiTela::Current().objCube[std::size_t(part.id) - 1].typeDetal; }

TEST(StarterKit, ACreatureWithoutAMouthSwimsWithAJawEyesATailAndEveryWeapon) {
    const Creature bare(TeloParameters::Default(), {}, StatisticsCreature{}, "Bare", 1, false);
    ASSERT_FALSE(HasMouth(bare));
    const Creature kitted = WithStarterKit(bare);
    EXPECT_TRUE(bare.chast.empty()) << "the saved record keeps only its own parts";
    const TypeDetal kinds[] = {TypeDetal::Всеядная, TypeDetal::Глаз, TypeDetal::Шип,   TypeDetal::Хвост,
                               TypeDetal::Стрела,   TypeDetal::Яд,   TypeDetal::Разряд};
    ASSERT_EQ(kitted.chast.size(), std::size(kinds));
    EXPECT_TRUE(HasMouth(kitted));
    for (std::size_t i = 0; i < std::size(kinds); ++i) EXPECT_EQ(KindOf(kitted.chast[i]), kinds[i]) << i;
    EXPECT_EQ(kitted.chast[1].hasMirror, ChastParameters::Mirror::Mirror) << "a pair of eyes";
    EXPECT_FALSE(kitted.chast[0].materials.empty()) << "the lent parts are coloured";
}

TEST(StarterKit, ACreatureThatCanEatKeepsItsOwnDesign) {
    const Creature designed = DesignedCreature(1);
    ASSERT_TRUE(HasMouth(designed));
    EXPECT_EQ(WithStarterKit(designed).chast.size(), designed.chast.size());
}

}  // namespace
}  // namespace vantrel::content
