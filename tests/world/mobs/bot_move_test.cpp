/*
 * Steps one mob's decisions by hand and checks the target, timers and flags it ends with. A case
 * sets the game clock, puts objects in the sight map and numbers in the draws queue, calls
 * ScriptUpdate, then reads fields such as xMove, objCel and ataced. ScriptedMob replaces the eyes
 * and the dice, while SeeingMob runs the plain BotMove against a Glaz0 component. Table-driven
 * cases reuse one mob for all their rows, so they reset it before each row.
 */
#include "world/mobs/bot_move.h"

#include "creature/parts/ability_controller.h"
#include "creature/parts/vision.h"
#include "support/swimming_creature.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

#include <deque>
#include <map>

namespace vantrel {
namespace {

using MyFramework::LayerMasks;
using swimming_test::SetGameTime;

/// A mob whose eyes see what the test puts before them and whose dice the test throws.
class ScriptedMob : public BotMove {
public:
    // Holds at most one object per layer. A layer without an entry reads as an empty reference,
    // which is how a test says that nothing is seen.
    std::map<std::int32_t, engine::Ref<engine::Object>> sight;
    /// The next draws, in order; once empty every draw is the lowest value of its range.
    std::deque<std::int32_t> draws;
    // Counts each question put to Seen, including those that find nothing, so an unchanged count
    // proves that no search ran. It is mutable because Seen is const.
    mutable int looks = 0;

protected:
    engine::Ref<engine::Object> Seen(std::int32_t layer) const override {
        ++looks;
        auto found = sight.find(layer);
        return found == sight.end() ? engine::Ref<engine::Object>() : found->second;
    }
    // The upper bound is ignored and queued numbers are returned unchecked, so a test must queue
    // values the mob could really draw, in the order the mob asks for them.
    std::int32_t Draw(std::int32_t from, std::int32_t) override {
        if (draws.empty()) return from;
        const std::int32_t next = draws.front();
        draws.pop_front();
        return next;
    }
};

/// A poison ability that counts how often it fires.
class CountingPoison : public AbilityController {
public:
    int fired = 0;
    void DamageControll() override {}
    const char* KindName() const override { return "test poison"; }

protected:
    void Action() override { ++fired; }
    void InitialMultiplayerFunction() override {}
    std::uint8_t ServerOrder() const override { return kNoCall; }
};

class Mobs : public swimming_test::SwimmingCreature {
protected:
    // Runs after the member initialisers have added the mob and the poison to root. The poison is
    // wired into spec before the first frame, and NewPosition follows that frame so that a test
    // does not inherit what it decided.
    Mobs() {
        poison.spec = engine::Ref<Specifications>(&spec);
        poison.enable = true;
        spec.poisonController = engine::Ref<AbilityController>(&poison);
        spec.level = 5;
        Frames(1);  // the mob starts
        mob.NewPosition();
    }

    /// Another creature at `at` of `level`, on the creature layer.
    Specifications& Creature(const char* name, glm::vec2 at, std::int32_t level) {
        engine::Object& object = world().CreateObject(name);
        object.SetLayer(LayerMasks::kCreature);
        object.transform.SetLocalPosition({at, 0.0f});
        auto& other = object.AddComponent<Specifications>();
        other.level = level;
        return other;
    }
    engine::Object& Food(const char* name, glm::vec2 at, int layer) {
        engine::Object& object = world().CreateObject(name);
        object.SetLayer(layer);
        object.transform.SetLocalPosition({at, 0.0f});
        return object;
    }
    /// The mob is hit by `attacker` down to `hp` at game time `now`, then decides.
    void HitBy(Specifications& attacker, float hp, float now) {
        // Both steps run at the same game time, so now is the moment of the hit from which the ten
        // seconds of memory are counted. The health and the attacker change together between the
        // steps, because the second step must see the loss and its cause at once.
        SetGameTime(now);
        mob.ScriptUpdate();  // the health before the hit
        spec.hp = hp;
        spec.attaker = engine::Ref<Specifications>(&attacker);
        mob.ScriptUpdate();
    }
    glm::vec2 Target() const { return {mob.xMove, mob.yMove}; }

    ScriptedMob& mob = AddMove<ScriptedMob>();
    CountingPoison& poison = root.AddComponent<CountingPoison>();
};

TEST_F(Mobs, AGrazerThatSeesNoGrassWandersAndWaitsASecondBeforeLookingAgain) {
    SetGameTime(10.0f);
    mob.draws = {0, 7, -20};  // not the one-in-ten search, then the wander offsets
    mob.ScriptUpdate();
    // Each wander coordinate ends up as the drawn offset plus 0.1: 7 gives 7.1 and -20 gives
    // -19.9.
    EXPECT_FLOAT_EQ(mob.xMove, 7.1f);
    EXPECT_FLOAT_EQ(mob.yMove, -19.9f);
    EXPECT_FALSE(mob.objCel);
    // The field holds the time of the next search rather than the last one: 10 plus the one second
    // of waiting. The steps at 10.9 and 11.1 fall on either side of it.
    EXPECT_FLOAT_EQ(mob.timeLastFindCell, 11.0f);

    const int looked = mob.looks;
    SetGameTime(10.9f);
    mob.ScriptUpdate();
    EXPECT_EQ(mob.looks, looked) << "no search within the second";
    EXPECT_TRUE(mob.move) << "on its way";
    SetGameTime(11.1f);
    mob.ScriptUpdate();
    EXPECT_EQ(mob.looks, looked + 1);
}

TEST_F(Mobs, AGrazerGoesForTheGrassItSees) {
    engine::Object& grass = Food("Grass", {6.0f, 2.0f}, LayerMasks::kGrass);
    mob.sight[LayerMasks::kGrass] = grass.SelfRef();
    // Meat is in sight as well, so the grazer has to pass over food of the wrong kind and not
    // merely take what it sees.
    mob.sight[LayerMasks::kMeat] = Food("Meat", {-6.0f, 0.0f}, LayerMasks::kMeat).SelfRef();
    SetGameTime(5.5f);
    mob.ScriptUpdate();
    EXPECT_EQ(mob.obj.TryGet(), &grass);
    EXPECT_EQ(Target(), glm::vec2(6.0f, 2.0f));
    // A successful search puts the next one five seconds off, 5.5 + 5 = 10.5, against one second
    // after a search that found nothing.
    EXPECT_FLOAT_EQ(mob.timeLastFindCell, 10.5f);

    // Eaten: the mob stops where it is and wanders on.
    engine::DestroyImmediate(grass);
    SetGameTime(6.0f);
    mob.ScriptUpdate();
    EXPECT_FALSE(mob.objCel);
}

TEST_F(Mobs, APredatorHuntsACreatureOneTimeInThreeAndNeverOneTwoLevelsAbove) {
    struct Case {
        const char* what;
        std::int32_t preyLevel, huntDraw;
        bool hunts;
    };
    // The mob is level 5, so prey of level 6 is still allowed and level 7 is not, even with the
    // draw of 1 that says hunt.
    const Case cases[] = {
        {"the draw says hunt", 5, 1, true}, {"the draw says no", 5, 0, false}, {"the other draw that says no", 5, 2, false},
        {"one level above", 6, 1, true},    {"two levels above", 7, 1, false},
    };
    mob.SetType(true);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Specifications& prey = Creature("Prey", {8.0f, 0.0f}, c.preyLevel);
        mob.sight = {{LayerMasks::kCreature, prey.ObjectRef()}};
        mob.NewPosition();
        // A search time in the past makes the mob look at once. Without it the wait set by the
        // previous row would hold the search back and the row would test nothing.
        mob.timeLastFindCell = -1.0f;
        mob.draws = {c.huntDraw};
        mob.ScriptUpdate();
        EXPECT_EQ(mob.obj.TryGet() == &prey.GetObject(), c.hunts);
        engine::DestroyImmediate(prey.GetObject());
    }
}

TEST_F(Mobs, APredatorTakesMeatBeforeCreatures) {
    mob.SetType(true);
    engine::Object& meat = Food("Meat", {3.0f, 0.0f}, LayerMasks::kMeat);
    mob.sight = {{LayerMasks::kMeat, meat.SelfRef()}, {LayerMasks::kCreature, Creature("Prey", {8.0f, 0.0f}, 1).ObjectRef()}};
    mob.timeLastFindCell = -1.0f;
    // The queued 1 would accept the hunt, and the prey is far below the mob's level, so the meat
    // wins by its priority and not because the prey was refused.
    mob.draws = {1};
    mob.ScriptUpdate();
    EXPECT_EQ(mob.obj.TryGet(), &meat);
}

TEST_F(Mobs, ACopyOfThePlayersCreatureNeverHuntsThePlayer) {
    mob.SetType(true);
    spec.playerCopy = true;
    Specifications& player = Creature("Monstr", {8.0f, 0.0f}, 1);
    Specifications& other = Creature("Mob", {-8.0f, 0.0f}, 1);
    // Both creatures have the same level and get the same draw. Being the object in gamerObj is
    // what sets the player apart, so it must be set before the first step.
    BotMove::gamerObj = player.ObjectRef();
    for (Specifications* seen : {&player, &other}) {
        SCOPED_TRACE(seen->GetObject().Name());
        mob.sight = {{LayerMasks::kCreature, seen->ObjectRef()}};
        mob.NewPosition();
        mob.timeLastFindCell = -1.0f;
        mob.draws = {1};
        mob.ScriptUpdate();
        EXPECT_EQ(mob.objCel, seen == &other);
    }
}

TEST_F(Mobs, AHurtMobFightsBackOrFlees) {
    struct Case {
        const char* what;
        bool predator, bites;
        float hp, attackerHp;
        std::int32_t attackerLevel;
        bool fights;
    };
    const Case cases[] = {
        {"a biter against its own level", false, true, 0.9f, 1.0f, 5, true},
        {"a predator against one level up", true, false, 0.9f, 1.0f, 6, true},
        {"a predator against two levels up", true, false, 0.9f, 1.0f, 7, false},
        {"a grazer that cannot bite", false, false, 0.9f, 1.0f, 1, false},
        {"weak, against a strong attacker", true, false, 0.1f, 0.6f, 5, false},
        {"weak, against a weakened attacker", true, false, 0.1f, 0.4f, 5, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Specifications& attacker = Creature("Attacker", {3.0f, 4.0f}, c.attackerLevel);
        attacker.hp = c.attackerHp;
        mob.SetType(c.predator);
        mob.sdacha = c.bites;
        mob.NewPosition();
        // Clearing initHp along with restoring full health makes the first step of HitBy start
        // from 1.0. Otherwise the damage of the previous row could be taken for the health before
        // this hit.
        mob.initHp = false;
        spec.hp = 1.0f;
        poison.fired = 0;
        // All rows hit at game time 20, so a poison fired in one row would count as just used in
        // the next. The old time keeps the ability ready.
        poison.lastTimeActiv = -100.0f;
        HitBy(attacker, c.hp, 20.0f);
        EXPECT_EQ(poison.fired, c.fights ? 0 : 1) << "a fleeing mob leaves poison behind";
        EXPECT_TRUE(mob.ataced);
        EXPECT_EQ(mob.attaker.TryGet(), &attacker);
        // Fleeing runs ten times the separation straight away from the attacker.
        EXPECT_EQ(Target(), c.fights ? glm::vec2(3.0f, 4.0f) : glm::vec2(-30.0f, -40.0f));
        engine::DestroyImmediate(attacker.GetObject());
        // The clock has not moved since the hit, so the attack is dropped because its cause is
        // gone and not because ten seconds ran out.
        mob.ScriptUpdate();
        EXPECT_FALSE(mob.ataced) << "a gone attacker is forgotten";
    }
}

TEST_F(Mobs, TheAttackIsForgottenTenSecondsAfterTheLastHit) {
    Specifications& attacker = Creature("Attacker", {3.0f, 4.0f}, 1);
    mob.SetType(true);
    HitBy(attacker, 0.8f, 20.0f);
    ASSERT_TRUE(mob.ataced);
    // This is 9.9 seconds after the hit at 20, and the next step is 10.1 seconds after it.
    SetGameTime(29.9f);
    mob.ScriptUpdate();
    EXPECT_TRUE(mob.ataced);
    SetGameTime(30.1f);
    mob.ScriptUpdate();
    EXPECT_FALSE(mob.ataced);
    EXPECT_FALSE(mob.attaker);
}

TEST_F(Mobs, AStuckMobGivesUpItsTargetButNotWhileUnderAttack) {
    engine::Object& grass = Food("Grass", {30.0f, 0.0f}, LayerMasks::kGrass);
    mob.sight[LayerMasks::kGrass] = grass.SelfRef();
    SetGameTime(5.5f);
    mob.ScriptUpdate();
    ASSERT_TRUE(mob.objCel);
    SetGameTime(9.0f);
    mob.ScriptUpdate();
    EXPECT_TRUE(mob.objCel) << "four seconds have not passed";
    // By now 5.1 seconds have passed since the target was taken at 5.5, against 3.5 at the step
    // before. The grass still exists and is still in sight, so the mob lets go of it by its own
    // rule.
    SetGameTime(10.6f);
    mob.ScriptUpdate();  // it has not moved more than twice its scale
    EXPECT_FALSE(mob.objCel);
    EXPECT_EQ(Target(), glm::vec2(0.0f, 0.0f));

    Specifications& attacker = Creature("Attacker", {30.0f, 0.0f}, 1);
    mob.SetType(true);
    HitBy(attacker, 0.8f, 11.0f);
    // Nine seconds after the hit at 11 is past the four seconds after which a stuck mob gives up,
    // yet within the ten for which an attack is remembered.
    SetGameTime(20.0f);
    mob.ScriptUpdate();
    EXPECT_EQ(Target(), glm::vec2(30.0f, 0.0f)) << "it keeps pressing the attacker";
}

TEST_F(Mobs, APausedGameOrADeadMobDecidesNothing) {
    mob.sight[LayerMasks::kGrass] = Food("Grass", {6.0f, 2.0f}, LayerMasks::kGrass).SelfRef();
    SetGameTime(6.0f);
    // A time scale of 0.1 already counts as paused; it does not have to reach zero.
    runtime.Time().SetTimeScale(0.1);
    EXPECT_TRUE(mob.ScriptUpdate());
    EXPECT_EQ(mob.looks, 0);
    runtime.Time().SetTimeScale(1.0);
    spec.hp = 0.0f;
    EXPECT_TRUE(mob.ScriptUpdate());
    EXPECT_EQ(mob.looks, 0);
    EXPECT_FALSE(mob.objCel);
    // Nothing but the health changes here, which shows that the grass was there to be found and
    // that being dead had held the mob back.
    spec.hp = 1.0f;
    mob.ScriptUpdate();
    EXPECT_TRUE(mob.objCel);
}

TEST_F(Mobs, AMobFarFromTheCameraGoesBackToTheSpawnersPool) {
    engine::Object& camera = world().CreateObject("Main Camera");
    camera.transform.SetLocalPosition({100.0f, 0.0f, -10.0f});
    ControllPosition::gamerTransform = camera.SelfRef();
    engine::Object& spawner = world().CreateObject("Resp");
    spawner.AddComponent<Respaun>();
    auto& pool = spawner.AddComponent<PullObjects>();
    Respaun::botsPull = engine::Ref<PullObjects>(&pool);
    // The step still returns true although it takes the mob out of the scene by deactivating its
    // object.
    EXPECT_TRUE(mob.ScriptUpdate());
    EXPECT_FALSE(root.ActiveSelf()) << "pooled for the next spawn";

    root.SetActive(true);
    camera.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
    root.transform.SetPosition({3.0f, 4.0f, 0.0f});
    // ResetObject must come after the new position is set, since the mob takes its first target
    // from where it stands, here (3, 4).
    mob.ResetObject();
    EXPECT_TRUE(mob.controllEnable);
    EXPECT_EQ(Target(), glm::vec2(3.0f, 4.0f)) << "a fresh mob starts where it was placed";
    EXPECT_FALSE(mob.objCel);
}

class SeeingMob : public swimming_test::SwimmingCreature {
protected:
    // The eyes are linked to spec before the first frame, so the mob already has them when it
    // starts.
    SeeingMob() {
        spec.glaz = engine::Ref<Glaz0>(&eyes);
        Frames(1);
        mob.NewPosition();
    }
    BotMove& mob = AddMove<BotMove>();
    Glaz0& eyes = world().CreateObject("Vision", &root).AddComponent<Glaz0>();
};

TEST_F(SeeingMob, AMobAsksItsEyesForFood) {
    engine::Object& grass = world().CreateObject("Grass");
    grass.SetLayer(LayerMasks::kGrass);
    grass.transform.SetLocalPosition({4.0f, -3.0f, 0.0f});
    engine::Object& meat = world().CreateObject("Meat");
    meat.SetLayer(LayerMasks::kMeat);
    // The meat enters first, so taking the grass cannot be explained by the order of arrival.
    // Enter is called directly, which spares the test a physics contact.
    eyes.Enter(meat);
    eyes.Enter(grass);
    SetGameTime(6.0f);
    mob.ScriptUpdate();
    EXPECT_EQ(mob.obj.TryGet(), &grass) << "a grazer takes the grass it sees";
    EXPECT_EQ(glm::vec2(mob.xMove, mob.yMove), glm::vec2(4.0f, -3.0f));
}

}  // namespace
}  // namespace vantrel
