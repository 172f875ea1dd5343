#include "world/spawn/respaun.h"

#include "creature/combat/specifications.h"
#include "creature/parts/controll_position.h"
#include "creature/parts/player_move.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/core/layer_masks.h"
#include "framework/core/ochered.h"
#include "support/runtime_fixture.h"
#include "world/mobs/bot_move.h"
#include "world/spawn/object_pool.h"

#include <glm/geometric.hpp>

namespace vantrel {
namespace {

class SpawnTest : public engine_test::RuntimeFixture {
protected:
    SpawnTest() {
        ControllPosition::playerScale = 2.0f;
        world().CreateObject("Main Camera").AddComponent<MyFramework::Ochered>();
        engine::Object& prefab = world().CreateObject("Grass");
        prefab.SetActive(false);
        prefab.AddComponent<ControllPosition>();
        pool.prefab = prefab.SelfRef();
    }
    ~SpawnTest() override { ControllPosition::playerScale = 1.0f; }

    engine::Physics2DWorld physics{runtime};
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

TEST_F(SpawnTest, AnObjectFromThePoolIsScaledWithThePlayerPlacedActivatedAndQueued) {
    engine::Object* object = Respaun::RespFromPull(pool, 3.0f, 0.5f, true, false, nullptr, true, false, true);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->transform.LocalScale(), glm::vec3(1.0f));  // 0.5 x player scale 2, uniform
    EXPECT_FLOAT_EQ(object->transform.Position().z, 3.0f);
    const glm::vec3 angles = object->transform.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);  // turned about z only
    EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
    EXPECT_EQ(MyFramework::Ochered::ochered->otherObjects.Count(), 1);
    EXPECT_EQ(pool.count, 1);

    engine::Object* varied = Respaun::RespFromPull(pool, 0.0f, 0.5f, true, false, nullptr, false, false, false);
    const glm::vec3 scale = varied->transform.LocalScale();
    EXPECT_NEAR(scale.x, 1.0f, 0.2f + 1e-4f);
    EXPECT_NEAR(scale.y, 1.0f, 0.2f + 1e-4f);
}

TEST_F(SpawnTest, AnObjectIsPlacedWhereNothingSolidLies) {
    engine::Object& rock = world().CreateObject("Mob");
    rock.SetLayer(MyFramework::LayerMasks::kCreature);
    rock.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Static);
    rock.AddComponent<engine::CircleCollider2D>().SetRadius(1.5f);
    engine::Object* object = Respaun::RespFromPull(pool, 0.0f, 0.5f, false, false, nullptr, false, false, true);
    const float room = 0.6f * 1.0f;  // per unit of the spawned size (0.5 x 2)
    EXPECT_GT(glm::length(glm::vec2(object->transform.Position())), 1.5f + room);
}

TEST_F(SpawnTest, AnObjectHungUnderAParentKeepsItsWorldPlace) {
    engine::Object& holder = world().CreateObject("Holder");
    holder.transform.SetLocalPosition({5.0f, 0.0f, 7.0f});
    engine::Object* object = Respaun::RespFromPull(pool, 3.0f, 0.5f, true, true, &holder, false, false, true);
    EXPECT_EQ(object->Parent(), &holder);
    EXPECT_FLOAT_EQ(object->transform.Position().z, 0.0f);  // posZ is for objects without a parent
}

TEST_F(SpawnTest, ADeadMobGoesBackToItsPoolUnlessItIsFarBelowThePlayer) {
    auto& spawner = world().CreateObject("Resp").AddComponent<Respaun>();
    EXPECT_EQ(Respaun::resp.TryGet(), &spawner);
    engine::Object& player = world().CreateObject("Monstr");
    auto& gamer = player.AddComponent<Specifications>();
    gamer.level = 10;
    Respaun::gamerSpecification = engine::Ref<Specifications>(&gamer);
    Respaun::botsPull = engine::Ref<PullObjects>(&pool);
    struct Case {
        std::int32_t level;
        bool kept;
    };
    for (const Case c : {Case{6, false}, Case{7, true}, Case{12, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        engine::Object& mob = world().CreateObject("Mob");
        auto& bot = mob.AddComponent<Specifications>();
        bot.level = c.level;
        engine::Ref<engine::Object> kept = mob.SelfRef();
        spawner.AddBot(bot);
        Frames(1);
        EXPECT_EQ(bool(kept), c.kept);
        if (c.kept) {
            EXPECT_FALSE(mob.ActiveSelf());
        }
    }
    // The next scene's spawner took over before this one went: what it set stays.
    auto& next = world().CreateObject("Resp").AddComponent<Respaun>();
    world().Destroy(spawner.GetObject());
    Frames(1);
    EXPECT_EQ(Respaun::resp.TryGet(), &next);
    EXPECT_TRUE(Respaun::botsPull);
    world().Destroy(next.GetObject());
    Frames(1);
    EXPECT_FALSE(Respaun::resp);
    EXPECT_FALSE(Respaun::botsPull);
    EXPECT_TRUE(Respaun::sceneOff);
}

TEST_F(SpawnTest, AMobOfAnyPoolSwimsWithTheMobsAndGoesBackToTheSamePool) {
    auto& spawner = world().CreateObject("Resp").AddComponent<Respaun>();
    Respaun::botsPull = engine::Ref<PullObjects>(&pool);  // the pool of the player's level
    engine::Object& stronger = world().CreateObject("StrongerMob");
    stronger.SetActive(false);
    stronger.AddComponent<Specifications>().level = 4;
    stronger.AddComponent<Move>();
    PullObjects& strongerPool = world().CreateObject("StrongerPool").AddComponent<PullObjects>();
    strongerPool.prefab = stronger.SelfRef();

    engine::Object* mob = Respaun::RespFromPull(strongerPool, 0.0f, 1.0f, true, false, nullptr, false, false, true);
    ASSERT_NE(mob, nullptr);
    EXPECT_EQ(MyFramework::Ochered::ochered->botMove.Count(), 1) << "decides with the mobs";
    EXPECT_EQ(MyFramework::Ochered::ochered->otherObjects.Count(), 0);
    EXPECT_EQ(strongerPool.count, 1);

    spawner.AddBot(*mob->GetComponent<Specifications>());
    EXPECT_EQ(strongerPool.count, 0) << "back where it came from";
    EXPECT_EQ(pool.count, 0);
    EXPECT_EQ(&strongerPool.Take(), mob);
}

TEST_F(SpawnTest, AMobThatDiedComesOutOfItsPoolWholeSizedThroughItsStatisticsAndSwimming) {
    world().CreateObject("Resp").AddComponent<Respaun>();
    engine::Object& prefab = world().CreateObject("Mob");
    prefab.SetActive(false);
    auto& statistics = prefab.AddComponent<Specifications>();
    auto& body = prefab.AddComponent<engine::Rigidbody2D>();
    auto& swimmer = prefab.AddComponent<BotMove>();
    statistics.trans = prefab.SelfRef();
    statistics.rig = engine::Ref<engine::Rigidbody2D>(&body);
    statistics.move = engine::Ref<MoveBase>(&swimmer);
    swimmer.spec = engine::Ref<Specifications>(&statistics);
    statistics.maxHp = 12.0f;
    PullObjects& mobs = world().CreateObject("Mobs").AddComponent<PullObjects>();
    mobs.prefab = prefab.SelfRef();

    // One that died and went back to the pool, as the death sequence leaves it.
    engine::Object& dead = mobs.Take();
    auto life = dead.GetComponent<Specifications>();
    life->hp = 0.0f;
    life->getMeat = false;
    mobs.Put(dead);

    engine::Object* mob = Respaun::MobFromPull(mobs, 0.75f, glm::vec2(4.0f, -3.0f));
    ASSERT_EQ(mob, &dead) << "the pool's member is used again";
    EXPECT_TRUE(mob->ActiveSelf());
    EXPECT_TRUE(life->isAlive());
    EXPECT_EQ(life->hp, life->maxHp) << "at full health";
    EXPECT_TRUE(life->getMeat) << "it leaves meat when it dies again";
    EXPECT_FLOAT_EQ(mob->transform.LocalScale().x, 1.5f) << "0.75 x the player's scale of 2";
    auto own = mob->GetComponent<BotMove>();
    EXPECT_FLOAT_EQ(own->massKoef1, 1.5f) << "its thrust follows its size: a mob sized behind its statistics' back does not swim";
    EXPECT_FLOAT_EQ(mob->GetComponent<engine::Rigidbody2D>()->Mass(), 1.5f);
    EXPECT_EQ(glm::vec2(mob->transform.Position()), glm::vec2(4.0f, -3.0f));
    EXPECT_EQ(glm::vec2(own->xMove, own->yMove), glm::vec2(4.0f, -3.0f)) << "it heads for where it is, not where it was";
    EXPECT_EQ(MyFramework::Ochered::ochered->botMove.Count(), 1) << "decides with the mobs";
}

}  // namespace
}  // namespace vantrel
