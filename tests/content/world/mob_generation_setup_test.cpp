// The planet's mob set-up: lists of the right kinds, weakest first, each family able to give a
// level-1 mob its mouth, eye and mover; and a mob template that steers itself.
#include "content/world/mob_generation_setup.h"

#include "content/creature/body_skins.h"
#include "creature/combat/specifications.h"
#include "creature/model/part_catalogue.h"
#include "creature/parts/player_move.h"
#include "creature/scene/creature_spawn.h"
#include "support/runtime_fixture.h"
#include "world/mobs/bot_move.h"
#include "world/mobs/generation_mobs.h"

#include <set>
#include <typeinfo>

namespace vantrel::content {
namespace {

class MobSetUp : public engine_test::RuntimeFixture {
protected:
    // The look is installed before the generator is set up, so it is in place when the mob
    // template is built. The generator is then fetched through the object's name.
    MobSetUp() {
        InstallCreatureLook(true);
        SetUpMobGeneration(world().CreateObject("Resp").AddComponent<world::GenerationMobs>());
        generator = world().Find("Resp")->GetComponent<world::GenerationMobs>().TryGet();
    }
    // Borrowed from the "Resp" object, which the world owns; it must not be deleted here.
    world::GenerationMobs* generator = nullptr;
};

TEST_F(MobSetUp, EachListHoldsItsKindWeakestFirstAndTheEssentialsStartAtLevelOne) {
    using T = TypeDetal;
    // The generator's lists hold indices into this table, not parts, so a change in the table's
    // order changes what they mean.
    const auto templates = PartTemplates();
    // One list with the part kinds it may hold; fromLevelOne marks the lists that must serve a
    // level-1 mob.
    struct Case {
        const char* name;
        const std::vector<std::int32_t>* list;
        std::set<T> kinds;
        bool fromLevelOne;
    };
    const world::GenerationMobs& g = *generator;
    const Case cases[] = {
        {"glaza", &g.glaza, {T::Глаз, T::Фасеточный}, true},
        {"glazaNaNogke", &g.glazaNaNogke, {T::Глаз, T::ГлазНаНожке}, true},
        {"hvosti", &g.hvosti, {T::Хвост}, true},
        {"uskoriteli", &g.uskoriteli, {T::Хвост, T::Ускоритель}, true},
        {"chelustiPlot", &g.chelustiPlot, {T::Челюсть}, true},
        {"chelustiTrav", &g.chelustiTrav, {T::Хоботок, T::Хоботок2}, true},
        {"chelustVseyad", &g.chelustVseyad, {T::Клюв, T::Всеядная}, true},
        {"hobotoki", &g.hobotoki, {T::Хоботок}, true},
        // Weapons come with the levels.
        {"yads", &g.yads, {T::Яд}, false},
        {"ships", &g.ships, {T::Шип, T::Стрела}, false},
        {"electros", &g.electros, {T::Разряд, T::ПРазряд}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ASSERT_FALSE(c.list->empty());
        // Equal levels may follow one another, but a drop fails: 1, 1, 3 passes and 1, 3, 2 does
        // not.
        std::int32_t previous = 0;
        for (std::int32_t index : *c.list) {
            // These two stop the test, since the index is used on the table right after them.
            ASSERT_GE(index, 0);
            ASSERT_LT(std::size_t(index), templates.size());
            const PartTemplate& part = templates[std::size_t(index)];
            EXPECT_TRUE(c.kinds.count(part.typeDetal)) << part.nameChast;
            EXPECT_GE(part.monstrLevel, previous) << part.nameChast;
            previous = part.monstrLevel;
        }
        // The loop has shown that levels never fall, so the front part is the weakest and the only
        // one to look at.
        if (c.fromLevelOne) {
            EXPECT_EQ(templates[std::size_t(c.list->front())].monstrLevel, 1);
        }
    }
    // The list may also hold Фасеточный eyes, but its first entry has to be a plain Глаз.
    EXPECT_EQ(templates[std::size_t(g.glaza[0])].typeDetal, T::Глаз);
    EXPECT_EQ(g.dlevel, kMobLevelsAround);
    EXPECT_EQ(g.numLevel, kMobsPerLevel);
}

TEST_F(MobSetUp, TheMobTemplateIsBuiltByTheMobsBuilderAndSteersItself) {
    ASSERT_TRUE(generator->obj0);
    engine::Object& mob = *generator->obj0;
    EXPECT_FALSE(mob.ActiveSelf());
    EXPECT_EQ(mob.Name(), BotSpawn::kObjectName);
    auto build = mob.GetComponent<CreateCreature>();
    ASSERT_TRUE(build);
    // The component is looked up by its base type; typeid on a reference to it gives the real
    // type, so a plain CreateCreature or another subclass would fail.
    const CreateCreature& builder = *build;
    EXPECT_EQ(typeid(builder), typeid(BotSpawn));
    EXPECT_FALSE(mob.GetComponent<Move>());
    auto steering = mob.GetComponent<BotMove>();
    ASSERT_TRUE(steering);
    auto spec = mob.GetComponent<Specifications>();
    ASSERT_TRUE(spec);
    // The link must run both ways: the specifications point at the mover, seen as its MoveBase
    // part, and the mover points back at them.
    EXPECT_EQ(spec->move.TryGet(), static_cast<MoveBase*>(steering.TryGet()));
    EXPECT_EQ(steering->spec.TryGet(), spec.TryGet());
}

}  // namespace
}  // namespace vantrel::content
