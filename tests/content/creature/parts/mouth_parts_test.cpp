/*
 * Checks that mouths get the zones, layers and relays they need and that food reaching them is
 * eaten. Food touches a zone's collider, the relay on that zone passes it to the mouth behaviour,
 * and the mouth heals the creature through its statistics. One fixture puts a mob together by hand
 * from the part builders; the other spawns it from a record, which also shows that the links
 * survive copying and moving parts under the body. In both feeding tests food and creature start
 * unseen, so the tests call the visibility hooks themselves.
 */
#include "content/creature/parts/mouth_zones.h"

#include "content/creature/body_skins.h"
#include "content/creature/parts/part_animation.h"
#include "content/world/food_templates.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/jaw_inner_zone_relay.h"
#include "creature/parts/jaw_zone_relay.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/mouth_feeding_trunk.h"
#include "creature/parts/part_behaviours.h"
#include "creature/parts/trunk_zone_relay.h"
#include "creature/scene/creature_spawn.h"
#include "creature/scene/display_creature.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/layer_masks.h"
#include "framework/text/xml_io.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/food/food.h"
#include "world/spawn/object_pool.h"

namespace vantrel::content {
namespace {

using MyFramework::LayerMasks;

class MouthTemplates : public engine_test::RuntimeFixture {
protected:
    /// A mob at the origin with one mouth of `kind` pointing along +y.
    PartOfBody& Mob(TypeDetal kind) {
        // The layer goes on the root, while the zones below carry layers of their own that decide
        // what they meet.
        engine::Object& root = world().CreateObject("Mob");
        root.SetLayer(LayerMasks::kCreature);
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        // Without this the mob would fall away from the origin while the feeding test runs its
        // frames.
        body.SetGravityScale(0);
        auto& spec = root.AddComponent<Specifications>();
        spec.maxHp = spec.hp = 100;
        spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
        engine::Object& part = world().CreateObject("Part", &root);
        PartOfBody& mouth = AddPartBehaviour(part, kind);
        mouth.parentSpecification = engine::Ref<Specifications>(&spec);
        mouth.changeMaterial.velichina0 = 2;
        const PartModel model = BuildPartModel(kind, 0);
        // The model's objects must exist before the animation and the zones can be attached to
        // them. The behaviour is already on the part by then, and the zone relays are expected to
        // refer to it.
        engine::Object& spawned = SpawnPartModel(world(), model, &part);
        AddPartAnimation(spawned, model);
        AddMouthZones(part, spawned, model);
        return mouth;
    }
    // Gives the layer of the first circle collider whose object has the zone's name. A missing
    // zone gives -1, which matches none of the expected layers and so fails the comparison.
    static int LayerOf(const PartOfBody& mouth, std::string_view zone) {
        for (auto& circle : mouth.GetObject().GetComponentsInChildren<engine::CircleCollider2D>(true))
            if (circle->GetObject().Name() == zone) return circle->GetObject().Layer();
        return -1;
    }

    engine::Physics2DWorld physics{runtime};
};

TEST_F(MouthTemplates, EachMouthKindCarriesItsBehaviourZonesAndRelays) {
    struct Case {
        TypeDetal kind;
        int zoneLayer;
        // The layers the outer relay should accept as food; -1 marks a food this mouth does not
        // take.
        int meat, grass;
    };
    const Case cases[] = {
        {TypeDetal::Челюсть, LayerMasks::kJawZone, LayerMasks::kMeat, -1},
        {TypeDetal::Всеядная, LayerMasks::kBiteZone, LayerMasks::kMeat, LayerMasks::kGrass},
        {TypeDetal::Клюв, LayerMasks::kBiteZone, LayerMasks::kMeat, LayerMasks::kGrass},  // "eats plants and meat"
        {TypeDetal::Хоботок2, LayerMasks::kBiteZone, -1, LayerMasks::kGrass},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.kind));
        // Each case adds another mob at the origin. They may overlap because this test runs no
        // frames.
        PartOfBody& part = Mob(c.kind);
        auto* mouth = dynamic_cast<RotActive*>(&part);
        ASSERT_NE(mouth, nullptr);
        EXPECT_TRUE(mouth->pointTransform);
        EXPECT_EQ(LayerOf(part, "ReachZone"), c.zoneLayer);
        EXPECT_EQ(LayerOf(part, "BiteZone"), c.zoneLayer);
        auto outer = part.GetObject().GetComponentInChildren<ChelColEnter1>();
        auto inner = part.GetObject().GetComponentInChildren<ChelColEnter2>();
        // Both relays are needed: the outer one watches the reach zone and holds the inner zone's
        // collider, which the assembled jaw below keeps disabled while nothing is in reach.
        ASSERT_TRUE(outer && inner);
        EXPECT_EQ(outer->rot.TryGet(), mouth);
        EXPECT_EQ(inner->rot.TryGet(), mouth);
        EXPECT_EQ(outer->enter2Collieder.TryGet(), mouth->enterCol2.TryGet());
        EXPECT_EQ(outer->myaso, c.meat);
        EXPECT_EQ(outer->trava, c.grass);
    }
    // Tested apart from the table because this trunk has a single food zone with its own kind of
    // relay instead of the outer and inner pair.
    PartOfBody& trunk = Mob(TypeDetal::Хоботок);
    EXPECT_TRUE(dynamic_cast<Hobotok3*>(&trunk));
    EXPECT_EQ(LayerOf(trunk, "FoodZone"), LayerMasks::kTrunkFoodZone);
    EXPECT_EQ(trunk.GetObject().GetComponentInChildren<HobotokEnter1>()->hob.TryGet(), &trunk);
}

TEST_F(MouthTemplates, AJawTakesTheMeatThatDriftsIntoItsMouthAndLeavesTheGrass) {
    FoodPools pools = BuildFoodPools(world(), nullptr);
    PartOfBody& jaw = Mob(TypeDetal::Челюсть);
    auto& spec = *jaw.parentSpecification;
    // Half of the maximum of 100, so that healing has room to show.
    spec.hp = 50;
    // The reference cast throws if the part is not a turning mouth, so the test cannot go on with
    // a wrong type.
    const glm::vec3 mouthAt = dynamic_cast<Rot&>(jaw).pointTransform->transform.Position();
    engine::Object& meat = *pools.meat->Get();
    engine::Object& grass = *pools.grass->Get();
    // Meat and grass lie on the same spot at the same size, so position cannot explain why one is
    // eaten and the other left.
    for (engine::Object* food : {&meat, &grass}) {
        food->transform.SetPosition(mouthAt);
        food->transform.SetLocalScale(glm::vec3(0.3f));
        food->SetActive(true);
    }
    Frames(2);  // no camera here: the food starts unseen, asleep
    for (engine::Object* food : {&meat, &grass}) food->GetComponent<Eda>()->Visible();
    Frames(90);
    EXPECT_FALSE(meat.ActiveSelf());  // eaten: faded and back in its pool
    EXPECT_GT(spec.hp, 50.0f);        // a mob eats to heal
    EXPECT_TRUE(grass.ActiveSelf());
    // Still active could also mean half eaten; this flag shows that the jaw did not take hold of
    // the grass at all.
    EXPECT_FALSE(grass.GetComponent<Eda>()->use);
}

/// Mobs built by the real assembly from a record, with the game's part models.
class LiveMouths : public engine_test::RuntimeFixture {
protected:
    // The tables directory and the settings store are set up before the creature look is
    // installed, and the store is configured before it is loaded. The template gets its statistics
    // last but before any spawn, since the mobs are built from it and the tests read that
    // component.
    void SetUp() override {
        folder = storage_test::ScratchFolder("live-mouths");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        InstallCreatureLook(true);
        CreatureTemplate(world())->AddComponent<Specifications>();  // as the pond's creatures carry
    }
    // The store is closed before its folder is deleted, so that nothing is written to or held open
    // in a folder that is gone.
    void TearDown() override {
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    // Spawns a bot whose record holds this one part, given by its catalogue id. Two frames run
    // before it returns, so callers see a mob whose parts have already started.
    Specifications& Mob(std::int32_t partId) {
        ChastParameters part(partId, {0.5f, 0.3f, 0}, {20, 90, 0}, 1.2f, 10, ChastParameters::Mirror::Left, 1, {});
        Creature record(TeloParameters::Default(), {part}, StatisticsCreature{}, "Test", 1, true);
        BotSpawn* spawn = SpawnBot(world(), record, {0, 0, 0});
        EXPECT_NE(spawn, nullptr);
        Frames(2);
        return *spawn->GetObject().GetComponent<Specifications>();
    }

    std::filesystem::path folder;
    engine::Physics2DWorld physics{runtime};
};

TEST_F(LiveMouths, AnAssembledJawHearsItsZonesAndEatsTheMeatAtItsMouth) {
    FoodPools pools = BuildFoodPools(world(), nullptr);
    Specifications& mob = Mob(9);  // the plain jaw
    auto jaw = mob.GetObject().GetComponentInChildren<Chelust2>();
    ASSERT_TRUE(jaw);
    EXPECT_EQ(jaw->parentSpecification.TryGet(), &mob);
    auto reach = mob.GetObject().GetComponentInChildren<ChelColEnter1>();
    ASSERT_TRUE(reach);
    EXPECT_EQ(reach->rot.TryGet(), &*jaw);                     // the copy's relay serves the copy's jaw
    EXPECT_EQ(reach->GetObject().Parent(), &mob.GetObject());  // moved under the body
    EXPECT_EQ(reach->GetObject().Layer(), LayerMasks::kJawZone);
    EXPECT_FALSE(reach->enter2Collieder->Enabled());  // nothing in reach yet

    // Hunger is set relative to the maximum, because here the health comes from the assembly and
    // not from the test.
    mob.hp = mob.maxHp / 2;
    const float hungry = mob.hp;
    engine::Object& meat = *pools.meat->Get();
    meat.transform.SetPosition(jaw->pointTransform->transform.Position());
    meat.transform.SetLocalScale(glm::vec3(0.2f));
    meat.SetActive(true);
    Frames(2);
    // No camera here: everything starts unseen. The mob and the meat come into view.
    meat.GetComponent<Eda>()->Visible();
    for (auto& animation : mob.GetObject().GetComponentsInChildren<AnimationController>()) animation->Visible();
    Frames(90);
    EXPECT_FALSE(meat.ActiveSelf());
    EXPECT_GT(mob.hp, hungry);
}

}  // namespace
}  // namespace vantrel::content
