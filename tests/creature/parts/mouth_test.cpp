#include "creature/parts/mouth.h"

#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_controller.h"
#include "creature/model/achievements.h"
#include "creature/parts/mouth_biting.h"
#include "creature/parts/mouth_feeding_trunk.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "framework/text/xml_io.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/food/food.h"
#include "world/spawn/object_pool.h"

namespace vantrel {
namespace {

TEST(MealExperience, FollowsTheFoodTheEatersLevelAndTheMeatsOrigin) {
    struct Case {
        bool meat;
        int score, foodLevel, eaterLevel, experience;
    };
    // At level 12 the factor is 1 + 12 div 5 = 3.
    const Case cases[] = {
        {false, 4, 0, 12, 12},  // grass: score x factor
        {true, 4, 12, 12, 4},   // meat of an equal: the score, at least the factor
        {true, 4, 20, 12, 10},  // of a much stronger creature: plus half of score x factor
        {true, 4, 5, 12, 3},    // of a much weaker one: minus that, but never below the factor
        {true, 4, 13, 12, 4},   // one level either way is still an equal
        {true, 4, 11, 12, 4},   //
        {true, 4, 0, 12, 4},    // meat of no creature: just the score
        {false, 1, 0, 1, 1},    // a newborn eating its first grass
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.meat ? "meat" : "grass") << " of level " << c.foodLevel << " at " << c.eaterLevel);
        EXPECT_EQ(Rot::MealExperience(c.meat, c.score, c.foodLevel, c.eaterLevel), c.experience);
    }
}

/// A pond without a scene: creatures of a body and their statistics, mouths on them, food from a
/// pool, and the player's saves in a scratch store (its meals are booked).
class MouthTest : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        folder = storage_test::ScratchFolder("mouths");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        Statistic::ResetForTests();
        Statistic::levelTravoyad = Statistic::levelPlotoyad = 1;  // counting towards the next level
    }
    void TearDown() override {
        Statistic::ResetForTests();
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    MouthTest() {
        engine::Object& prefab = world().CreateObject("Grass");
        prefab.SetActive(false);
        prefab.AddComponent<engine::Rigidbody2D>();
        auto& food = prefab.AddComponent<Trava>();
        food.trans = prefab.SelfRef();
        food.col = engine::Ref<engine::CircleCollider2D>(&prefab.AddComponent<engine::CircleCollider2D>());
        pool.prefab = prefab.SelfRef();
    }

    Specifications& Creature(std::int32_t level, bool player, std::int16_t team = -1) {
        engine::Object& root = world().CreateObject(player ? "Monstr" : "Mob");
        root.SetLayer(8);
        auto& body = root.AddComponent<engine::Rigidbody2D>();
        body.SetGravityScale(0);
        root.AddComponent<engine::CircleCollider2D>();
        auto& spec = root.AddComponent<Specifications>();
        spec.level = level;
        spec.isMonstr = player;
        spec.team = team;
        spec.maxHp = spec.maxHpStart = spec.hp = 100;
        spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
        spec.timeDead = -100;  // long past any protection
        return spec;
    }

    template <class Mouth>
    Mouth& AddMouth(Specifications& owner, float value = 3) {
        engine::Object& part = world().CreateObject("Mouth", &owner.GetObject());
        part.transform.SetLocalPosition({0, 1, 0});
        part.transform.SetLocalEulerAngles({-90, 0, 0});  // points along +y, the way it bites
        engine::Object& point = world().CreateObject("MouthPoint", &part);
        auto& controller = part.AddComponent<AnimationController>();
        auto& mouth = part.AddComponent<Mouth>();
        mouth.parentSpecification = engine::Ref<Specifications>(&owner);
        mouth.changeMaterial.velichina0 = value;
        mouth.pointTransform = point.SelfRef();
        if constexpr (std::is_base_of_v<IAnimationAction, Mouth>)
            mouth.SetAnimationController(engine::Ref<AnimationController>(&controller));
        Frames(1);  // starts it
        return mouth;
    }

    Eda& Food(glm::vec3 at, float scale = 1, std::int32_t score = 1) {
        engine::Object& object = *pool.Get();
        object.transform.SetPosition(at);
        object.transform.SetLocalScale(glm::vec3(scale));
        object.SetActive(true);
        auto food = object.GetComponent<Eda>();
        food->score = score;
        return *food;
    }

    static float Speed(const RotActive& mouth) { return mouth.animationController->Speed(); }

    std::filesystem::path folder;
    engine::Physics2DWorld physics{runtime};
    PullObjects& pool = world().CreateObject("Pool").AddComponent<PullObjects>();
};

TEST_F(MouthTest, ThePlayerEatsGrassForExperienceAndAMobEatsToHeal) {
    Specifications& player = Creature(1, true);
    auto& jaw = AddMouth<ChelustVseyadnaya>(player);
    Eda& grass = Food({0, 1, 0}, 1, 4);
    jaw.AddEda(grass);
    EXPECT_TRUE(grass.use);
    EXPECT_TRUE(jaw.enter2 && jaw.eat);
    jaw.EndAction();  // the jaw shut on it
    EXPECT_EQ(Statistic::travoyad, 1);
    EXPECT_GT(player.exp + player.level, 1);
    EXPECT_FALSE(jaw.eda);

    Specifications& mob = Creature(3, false);
    mob.hp = 50;
    auto& mobJaw = AddMouth<ChelustVseyadnaya>(mob);
    mobJaw.AddEda(Food({0, 1, 0}));
    mobJaw.EndAction();
    EXPECT_FLOAT_EQ(mob.hp, 55);  // 5 % of the maximum
    EXPECT_EQ(mob.exp, 0);
    EXPECT_EQ(Statistic::travoyad, 1);
}

TEST_F(MouthTest, ACreatureOffScreenEatsTheMomentFoodReachesItsZone) {
    Specifications& mob = Creature(2, false);
    mob.visible = false;
    mob.hp = 50;
    auto& trunk = AddMouth<Hobotok3>(mob);
    const float healthAfterTrunk = mob.hp;
    Eda& grass = Food({0, 1, 0});
    grass.Invisible();
    trunk.AddEda(grass);
    EXPECT_FALSE(grass.GetObject().ActiveSelf());  // eaten and back in its pool at once
    EXPECT_GT(mob.hp, healthAfterTrunk);
    EXPECT_FALSE(trunk.Enabled());  // nothing left to do
}

// Every creature of a room server is out of view, so no jaw clip shuts on what its mouth holds: the
// mouth eats the food a second after taking it, and is free to bite the prey that comes next.
TEST_F(MouthTest, AMatchCreatureOffScreenEatsWhatItsJawTookAndThenBites) {
    Specifications& owner = Creature(5, false);
    owner.multiplayer = true;
    owner.visible = false;
    int meals = 0;
    owner.awardOnServer = [&meals](std::int32_t, Specifications::EdaType) { ++meals; };
    auto& jaw = AddMouth<ChelustVseyadnaya>(owner);
    Eda& grass = Food({0, 1, 0});
    jaw.AddEda(grass);
    ASSERT_TRUE(jaw.enter2 && jaw.eat);
    Specifications& prey = Creature(5, false);
    jaw.AddObject1(prey);  // in reach while the jaw is full: noted, not taken yet
    Frames(70);
    EXPECT_EQ(meals, 1) << "the held grass is eaten";
    EXPECT_FALSE(jaw.eat);
    EXPECT_TRUE(jaw.enter1) << "the prey in reach is the next target";
    const float before = prey.hp;
    Frames(70);
    EXPECT_LT(prey.hp, before) << "and is bitten";
    EXPECT_EQ(meals, 1) << "the grass eaten is not eaten again";
}

TEST_F(MouthTest, AFeedingTrunkSucksFoodInAndSwallowsItOnceSmall) {
    Specifications& mob = Creature(2, false);
    auto& trunk = AddMouth<Hobotok3>(mob);
    Eda& grass = Food({0, 3, 0});
    trunk.AddEda(grass);
    EXPECT_FLOAT_EQ(trunk.animationController->Speed(), Hobotok3::kFeedingSpeed);
    // Scale 1 shrinks by 0.2 a second down to 0.07: about 4.65 s.
    Frames(274);
    EXPECT_TRUE(trunk.eda);
    EXPECT_NEAR(glm::length(grass.GetObject().transform.Position() - trunk.pointTransform->transform.Position()), 0, 0.01f);
    Frames(10);
    EXPECT_FALSE(trunk.eda);
    EXPECT_FLOAT_EQ(trunk.animationController->Speed(), Hobotok3::kIdleSpeed);
}

// A trunk has no bite to end its meal: on a room server it sucks the food in as it would in a
// single game, and the meal is the server's award; the food keeps the size its players are sent.
TEST_F(MouthTest, AMatchTrunkOnTheRoomServerSucksFoodInAndEatsIt) {
    Specifications& owner = Creature(2, false);
    owner.multiplayer = true;
    owner.onRoomServer = true;
    owner.visible = false;
    int meals = 0;
    owner.awardOnServer = [&meals](std::int32_t, Specifications::EdaType) { ++meals; };
    auto& trunk = AddMouth<Hobotok3>(owner);
    Eda& grass = Food({0, 3, 0});
    trunk.AddEda(grass);
    Frames(274);
    EXPECT_EQ(meals, 0) << "still being sucked in";
    EXPECT_NEAR(glm::length(grass.GetObject().transform.Position() - trunk.pointTransform->transform.Position()), 0, 0.01f);
    EXPECT_FLOAT_EQ(grass.GetObject().transform.LocalScale().x, 1.0f);
    Frames(10);
    EXPECT_EQ(meals, 1) << "swallowed once small";
    EXPECT_FALSE(trunk.eda);
    Frames(60);
    EXPECT_EQ(meals, 1) << "and eaten once";
}

// Two trunks on a room server can hold one piece of grass (the server claims no food while it is
// pulled): it makes one meal, for the one that swallows it first.
TEST_F(MouthTest, TwoTrunksOnTheRoomServerHoldingOnePieceMakeOneMeal) {
    int meals = 0;
    std::vector<Hobotok3*> trunks;
    for (float x : {-0.5f, 0.5f}) {
        Specifications& owner = Creature(2, false);
        owner.multiplayer = owner.onRoomServer = true;
        owner.visible = false;
        owner.awardOnServer = [&meals](std::int32_t, Specifications::EdaType) { ++meals; };
        owner.GetObject().transform.SetPosition({x, 0, 0});
        trunks.push_back(&AddMouth<Hobotok3>(owner));
    }
    Eda& grass = Food({0, 3, 0});
    for (Hobotok3* trunk : trunks) trunk->AddEda(grass);
    Frames(400);
    EXPECT_EQ(meals, 1);
    for (Hobotok3* trunk : trunks) EXPECT_FALSE(trunk->eda) << "both mouths are free again";
}

TEST_F(MouthTest, AFeedingTrunkAddsItsValueToItsOwnersHealth) {
    Specifications& mob = Creature(2, false);
    AddMouth<Hobotok>(mob, 6);
    EXPECT_FLOAT_EQ(mob.maxHp, 106);
    EXPECT_FLOAT_EQ(mob.maxHpStart, 106);
    EXPECT_FLOAT_EQ(mob.hp, 106);
}

TEST_F(MouthTest, OnlyCreaturesOfNoTeamOrAnotherTeamArePrey) {
    struct Case {
        std::int16_t owner, prey;
        bool prey_;
    };
    const Case cases[] = {{-1, -1, true}, {1, -1, true}, {-1, 1, true}, {1, 2, true}, {1, 1, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "team " << c.owner << " against " << c.prey);
        Specifications& owner = Creature(5, false, c.owner);
        auto& jaw = AddMouth<Chelust2>(owner);
        Specifications& other = Creature(5, false, c.prey);
        EXPECT_EQ(jaw.IsPrey(other), c.prey_);
    }
    Specifications& owner = Creature(5, false);
    auto& jaw = AddMouth<Chelust2>(owner);
    EXPECT_FALSE(jaw.IsPrey(owner));
    Specifications& dead = Creature(5, false);
    dead.hp = 0;
    EXPECT_FALSE(jaw.IsPrey(dead));
}

TEST_F(MouthTest, AJawHeldOpenByPreyInReachStaysOpenUntilThePreyComesCloseOrLeaves) {
    Specifications& owner = Creature(5, false);
    auto& jaw = AddMouth<Chelust2>(owner);
    Specifications& prey = Creature(5, false);
    jaw.AddObject1(prey);
    EXPECT_TRUE(jaw.enter1);
    EXPECT_FLOAT_EQ(Speed(jaw), RotActive::kWorkingSpeed);
    jaw.StartAction();  // wide open
    EXPECT_TRUE(jaw.openRot);
    EXPECT_FLOAT_EQ(Speed(jaw), RotActive::speedOff);
    Frames(30);
    EXPECT_FLOAT_EQ(Speed(jaw), RotActive::speedOff);

    jaw.AddObject2(prey);  // it came close: the jaw snaps shut on it
    EXPECT_TRUE(jaw.enter2);
    EXPECT_FALSE(jaw.openRot);
    EXPECT_FLOAT_EQ(Speed(jaw), RotActive::kWorkingSpeed);

    Specifications& other = Creature(5, false);
    auto& second = AddMouth<Chelust2>(owner);
    second.AddObject1(other);
    second.StartAction();
    second.DeleteObj1(other, other.GetObject());  // it swam away: the jaw shuts and rests
    EXPECT_FALSE(second.openRot);
    EXPECT_FALSE(second.Enabled());
}

TEST_F(MouthTest, ThePlayerSwallowsACreatureThreeLevelsBelowAndBitesOneTwoBelow) {
    struct Case {
        std::int32_t preyLevel;
        bool swallowed;
    };
    for (const Case c : {Case{7, true}, Case{8, false}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.preyLevel);
        Statistic::plotoyad = 0;
        Specifications& player = Creature(10, true);
        auto& jaw = AddMouth<Chelust2>(player);
        Specifications& prey = Creature(c.preyLevel, false);
        jaw.AddObject1(prey);
        jaw.AddObject2(prey);
        EXPECT_EQ(jaw.lowLeveleat, c.swallowed);
        const float before = prey.hp;
        jaw.EndAction();
        EXPECT_EQ(prey.isDead(), c.swallowed);
        EXPECT_EQ(Statistic::plotoyad, c.swallowed ? 1 : 0);
        if (!c.swallowed) {
            EXPECT_LT(prey.hp, before);
            EXPECT_TRUE(jaw.enter2);  // it keeps biting
        } else {
            EXPECT_FALSE(jaw.targetSpecifications);
        }
    }
}

TEST_F(MouthTest, ABitingTrunkSwallowsWithoutExperience) {
    Specifications& player = Creature(10, true);
    auto& trunk = AddMouth<Hobotok2>(player);
    EXPECT_FALSE(trunk.hishnik);
    Specifications& prey = Creature(2, false);
    const std::int32_t exp = player.exp;
    trunk.AddObject1(prey);
    trunk.AddObject2(prey);
    trunk.EndAction();
    EXPECT_TRUE(prey.isDead());
    EXPECT_EQ(player.exp, exp);
    EXPECT_EQ(Statistic::plotoyad, 0);
}

TEST_F(MouthTest, ABitePushesThePreyAwayFromTheMouth) {
    Specifications& owner = Creature(5, false);
    auto& jaw = AddMouth<Chelust2>(owner);
    Specifications& prey = Creature(5, false);
    prey.GetObject().transform.SetPosition({0, 2, 0});
    jaw.AddObject1(prey);
    jaw.AddObject2(prey);
    jaw.EndAction();
    physics.Step(0.1f);
    EXPECT_GT(prey.rig->Velocity().y, 0.1f);
}

TEST_F(MouthTest, ATargetThatVanishedIsDroppedWithoutAnError) {
    Specifications& owner = Creature(5, false);
    auto& jaw = AddMouth<Chelust2>(owner);
    Specifications& prey = Creature(5, false);
    jaw.AddObject1(prey);
    jaw.AddObject2(prey);
    world().DestroyImmediate(prey.GetObject());
    EXPECT_NO_THROW(jaw.EndAction());
    EXPECT_TRUE(jaw.allRight);
    EXPECT_FALSE(jaw.enter2);
    EXPECT_FALSE(jaw.Enabled());

    // Held food that went (its scene ended) is no meal either.
    auto& trunk = AddMouth<Hobotok>(owner);
    Eda& grass = Food({0, 5, 0});
    trunk.AddEda(grass);
    world().DestroyImmediate(grass.GetObject());
    EXPECT_NO_THROW(Frames(2));
    EXPECT_FALSE(trunk.Enabled());
}

TEST_F(MouthTest, AMouthShownWithoutACreatureRests) {
    auto& jaw = world().CreateObject("Preview").AddComponent<Chelust2>();
    Frames(2);
    EXPECT_FALSE(jaw.Enabled());
}

TEST_F(MouthTest, AfterFiveUnfinishedBitesInARowTheMouthStartsItsTargetingAfresh) {
    Specifications& owner = Creature(5, false);
    auto& jaw = AddMouth<Chelust2>(owner);
    Specifications& first = Creature(5, false);
    Specifications& second = Creature(5, false);
    jaw.AddObject1(first);
    jaw.AddObject1(second);
    // The watched prey dies in reach without leaving it: nothing in an ordinary bite notices.
    first.hp = 0;
    for (int unfinished = 1; unfinished <= 4; ++unfinished) {
        jaw.allRight = false;  // as if the bite before had stopped half way
        jaw.EndAction();
        EXPECT_EQ(jaw.celObject.TryGet(), &first.GetObject()) << unfinished;
    }
    jaw.allRight = false;
    jaw.EndAction();
    EXPECT_EQ(jaw.countError, 5);
    EXPECT_EQ(jaw.celObject.TryGet(), &second.GetObject());
    EXPECT_TRUE(jaw.enter1);
    jaw.EndAction();  // one that finished: the count starts again
    EXPECT_EQ(jaw.countError, 0);
}

}  // namespace
}  // namespace vantrel
