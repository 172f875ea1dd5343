/*
 * Checks how the spawner places, sizes, counts and recycles objects and mobs. SpawnTest sets up a
 * camera, a level 10 player and a switched-off spawner, which adds things only when a test calls
 * it. MobSpawnTest adds a pool of hand-wired mobs, and PlanetSpawnTest fills in templates for the
 * scenery and food. Much of the state is static in Respaun, ControllPosition and CamContrl, so a
 * test sets it before the call that reads it. Random draws start from a fixed seed.
 */
#include "world/spawn/respaun.h"

#include "creature/combat/specifications.h"
#include "creature/parts/controll_position.h"
#include "creature/parts/player_move.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "framework/core/layer_masks.h"
#include "framework/core/ochered.h"
#include "framework/core/platform_random.h"
#include "framework/input/joy.h"
#include "support/runtime_fixture.h"
#include "world/camera/game_camera.h"
#include "world/food/food.h"
#include "world/mobs/bot_move.h"
#include "world/objects/rock.h"
#include "world/pond/pond_filler.h"
#include "world/spawn/object_pool.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace vantrel {
namespace {

/// A camera with the update queue, a player's creature and an empty spawner "Resp" whose
/// templates the tests fill in; the platform random is fixed.
class SpawnTest : public engine_test::RuntimeFixture {
protected:
    // The members declared below are built before this body runs, so all four already exist here.
    // Level 10 is the mark for later expectations: a mob of level 7 is three levels down unless a
    // test changes the player's level.
    SpawnTest() {
        MyFramework::PlatformRandom::Seed(11);
        camera.AddComponent<engine::Camera>();
        camera.AddComponent<MyFramework::Ochered>();
        player.transform.SetPosition({0, 0, 0});
        gamer.level = 10;
        spawner.gamer = player.SelfRef();
        Respaun::gamerSpecification = engine::Ref<Specifications>(&gamer);
        ControllPosition::gamerTransform = {};
        spawner.SetEnabled(false);  // the tests run the spawning steps themselves
    }
    // Both values are static and outlive the fixture. A scale left at 2 would double the sizes in
    // the next test.
    ~SpawnTest() override {
        ControllPosition::playerScale = 1.0f;
        CamContrl::mainColor = glm::vec4(1.0f);
    }

    /// An inactive template with a pooled component `T` (and a sprite when asked).
    template <class T = ControllPosition>
    engine::Object& Template(const char* name, bool sprite = false) {
        engine::Object& prefab = world().CreateObject(name);
        prefab.SetActive(false);
        prefab.AddComponent<T>();
        if (sprite) prefab.AddComponent<engine::SpriteRenderer>();
        return prefab;
    }
    PullObjects& Pool(const char* name) {
        PullObjects& made = world().CreateObject(name).AddComponent<PullObjects>();
        made.prefab = Template(name).SelfRef();
        return made;
    }
    // Frames do not advance a switched-off spawner, so Steps(3) is exactly three spawning steps,
    // whatever Frames has run in between.
    void Steps(int count) {
        for (int i = 0; i < count; ++i) spawner.Update();
    }
    MyFramework::Ochered& Queue() { return *MyFramework::Ochered::ochered; }
    /// A pool of mobs of 12 health from one template, its statistics, body and swimmer wired to
    /// each other as a generated mob's are.
    PullObjects& MobPool() {
        engine::Object& prefab = world().CreateObject("Mob");
        prefab.SetActive(false);
        auto& statistics = prefab.AddComponent<Specifications>();
        auto& body = prefab.AddComponent<engine::Rigidbody2D>();
        auto& swimmer = prefab.AddComponent<BotMove>();
        statistics.trans = prefab.SelfRef();
        statistics.rig = engine::Ref<engine::Rigidbody2D>(&body);
        statistics.move = engine::Ref<MoveBase>(&swimmer);
        statistics.maxHp = 12.0f;
        swimmer.spec = engine::Ref<Specifications>(&statistics);
        PullObjects& mobs = world().CreateObject("Mobs").AddComponent<PullObjects>();
        mobs.prefab = prefab.SelfRef();
        return mobs;
    }

    // Members are built in the order of declaration, and gamer is a component of player, so player
    // has to come first.
    engine::Object& camera = world().CreateObject("Main Camera");
    engine::Object& player = world().CreateObject("Monstr");
    Specifications& gamer = player.AddComponent<Specifications>();
    Respaun& spawner = world().CreateObject("Resp").AddComponent<Respaun>();
};

// --- Placement -------------------------------------------------------------------------------------

TEST_F(SpawnTest, AnObjectFromThePoolIsScaledWithThePlayerPlacedAndQueued) {
    ControllPosition::playerScale = 2.0f;
    PullObjects& pool = Pool("Grass");
    // 0.5 times the player's scale of 2 gives 1.0 on each axis. The flag after the parent and the
    // last flag are set here and cleared in the loop below, where the size varies.
    engine::Object* object = Respaun::RespFromPull(pool, 3.0f, 0.5f, true, false, nullptr, true, false, true);
    ASSERT_NE(object, nullptr);
    EXPECT_TRUE(object->ActiveSelf());
    EXPECT_EQ(object->transform.LocalScale(), glm::vec3(1.0f));  // 0.5 x player scale 2, uniform
    EXPECT_FLOAT_EQ(object->transform.Position().z, 3.0f);
    const glm::vec3 angles = object->transform.LocalEulerAngles();
    EXPECT_NEAR(angles.x, 0.0f, 1e-3f);  // turned about z only
    EXPECT_NEAR(angles.y, 0.0f, 1e-3f);
    EXPECT_EQ(Queue().otherObjects.Count(), 1);
    EXPECT_EQ(pool.count, 1);

    // The base size is again 1.0, but now each axis may come out anywhere from 0.75 to 1.33.
    for (int i = 0; i < 20; ++i) {
        const glm::vec3 scale =
            Respaun::RespFromPull(pool, 0, 0.5f, true, false, nullptr, false, false, false)->transform.LocalScale();
        for (int axis = 0; axis < 3; ++axis) {
            EXPECT_GE(scale[axis], 0.75f - 1e-5f);
            EXPECT_LE(scale[axis], 1.33f + 1e-5f);
        }
    }
}

TEST_F(SpawnTest, NewObjectsAppearAheadOfTheHeadingBeyondTheViewAndSpreadAcrossIt) {
    ControllPosition::playerScale = 2.0f;
    camera.transform.SetPosition({10.0f, -4.0f, -10.0f});
    Respaun::gamerStaticTransform = camera.SelfRef();
    auto& move = player.AddComponent<Move>();
    Respaun::gamerMoveStatic = engine::Ref<MoveBase>(&move);
    struct Case {
        const char* heading;
        float cos, sin;
        // Straight up or down starts 15 scales out, while the two headings with a sideways part
        // start at 28. The far edge is 45 for all four.
        float nearest, farthest;  // ahead, in player scales
    };
    for (const Case c : {Case{"up", 0.0f, 1.0f, 15.0f, 45.0f}, Case{"down", 0.0f, -1.0f, 15.0f, 45.0f},
                         Case{"right", 1.0f, 0.0f, 28.0f, 45.0f}, Case{"aslant", 0.6f, 0.8f, 28.0f, 45.0f}}) {
        SCOPED_TRACE(c.heading);
        move.cosMob = c.cos;
        move.sinMob = c.sin;
        float lowest = 1e9f, highest = -1e9f, widest = 0.0f;
        for (int i = 0; i < 300; ++i) {
            const glm::vec3 at = Respaun::GetPosition(0.0f);
            // Dividing by the player's scale of 2 turns world units into player scales. The
            // heading has length 1, so the two sums split the offset into a part along it and a
            // part across it. For the aslant heading, an offset of (18, 24) gives 18 x 0.6 + 24 x
            // 0.8 = 30 ahead and 18 x 0.8 - 24 x 0.6 = 0 across.
            const glm::vec2 offset = glm::vec2(at - camera.transform.Position()) / 2.0f;
            const float ahead = offset.x * c.cos + offset.y * c.sin;
            const float across = offset.x * c.sin - offset.y * c.cos;
            lowest = std::min(lowest, ahead);
            highest = std::max(highest, ahead);
            widest = std::max(widest, std::abs(across));
            EXPECT_FLOAT_EQ(at.z, -10.0f);
        }
        // The outer limits alone would also pass if all objects landed on one spot. Asking for
        // draws within 2 of each edge, and one beyond 40 to the side, shows that the band is
        // really filled.
        EXPECT_GE(lowest, c.nearest - 1e-3f);
        EXPECT_LT(lowest, c.nearest + 2.0f);
        EXPECT_LE(highest, c.farthest + 1e-3f);
        EXPECT_GT(highest, c.farthest - 2.0f);
        EXPECT_LE(widest, 45.0f + 1e-3f);
        EXPECT_GT(widest, 40.0f);
    }
}

TEST_F(SpawnTest, APlaceIsSearchedWhereNothingLiesAndTheLastTryIsTakenWhenAllAreTaken) {
    engine::Physics2DWorld physics{runtime};
    Respaun::gamerStaticTransform = camera.SelfRef();
    auto wall = [&](glm::vec2 at, float radius) {
        engine::Object& rock = world().CreateObject("Rock");
        rock.transform.SetPosition({at.x, at.y, 0});
        rock.AddComponent<engine::Rigidbody2D>().SetBodyType(engine::BodyType2D::Static);
        rock.AddComponent<engine::CircleCollider2D>().SetRadius(radius);
    };
    // This rock spans x from -12 to 12 and y from 18 to 42, which leaves free places at its sides,
    // so each of the thirty searches must end on one.
    wall({0.0f, 30.0f}, 12.0f);  // most of the band ahead
    for (int i = 0; i < 30; ++i) {
        const glm::vec3 at = Respaun::FindPosition(1.0f, false);
        EXPECT_TRUE(Respaun::Okrest(glm::vec2(at), 1.0f)) << "try " << i;
    }
    // The far corner of the band, 45 across and 45 ahead, lies about 47 from this centre, well
    // inside the radius of 200. No try can succeed, so the search has to stop and return a taken
    // place that is still at least 15 ahead.
    wall({0.0f, 30.0f}, 200.0f);  // everything
    const glm::vec3 at = Respaun::FindPosition(1.0f, false);
    EXPECT_FALSE(Respaun::Okrest(glm::vec2(at), 1.0f));
    EXPECT_GE(at.y, 15.0f);
}

TEST_F(SpawnTest, AnObjectHungUnderAParentKeepsItsWorldPlaceInThePlaneOfTheParent) {
    engine::Object& holder = world().CreateObject("Holder");
    holder.transform.SetLocalPosition({5.0f, 0.0f, 7.0f});
    // A depth of 3 is asked for, but under a parent the object takes the parent's plane: local z
    // 0, which is world z 7 here.
    engine::Object* object = Respaun::RespFromPull(Pool("Spot"), 3.0f, 0.5f, true, true, &holder, false, false, true);
    EXPECT_EQ(object->Parent(), &holder);
    EXPECT_FLOAT_EQ(object->transform.LocalPosition().z, 0.0f);
}

// --- Mobs ------------------------------------------------------------------------------------------

/// The mob pool holds mobs of the given levels: statistics, a body and a mob's movement.
class MobSpawnTest : public SpawnTest {
protected:
    MobSpawnTest() {
        mobs.random = true;
        Respaun::botsPull = engine::Ref<PullObjects>(&mobs);
    }
    Specifications& AddMob(std::int32_t level) {
        engine::Object& mob = world().CreateObject("Mob");
        mob.SetActive(false);
        auto& body = mob.AddComponent<engine::Rigidbody2D>();
        auto& spec = mob.AddComponent<Specifications>();
        auto& move = mob.AddComponent<BotMove>();
        spec.level = level;
        spec.trans = mob.SelfRef();
        spec.rig = engine::Ref<engine::Rigidbody2D>(&body);
        spec.move = engine::Ref<MoveBase>(&move);
        move.spec = engine::Ref<Specifications>(&spec);
        move.trans = mob.SelfRef();
        // The mob enters the pool after its level and links are set, because the next step may
        // take it out and size it by them.
        mobs.Put(mob);
        return spec;
    }
    /// The start-up without the player's copies in the mob pool.
    void StartWithoutCopies() {
        // StartRespaun adds two copies of the player to the mob pool it finds, and random picking
        // could then hand them out instead of the test's own mobs. The pool is hidden for that
        // call and put back because the spawning step takes mobs from it.
        Respaun::botsPull = {};
        spawner.StartRespaun();
        Respaun::botsPull = engine::Ref<PullObjects>(&mobs);
    }
    PullObjects& mobs = world().CreateObject("Mobs").AddComponent<PullObjects>();
};

TEST_F(MobSpawnTest, AMobIsSizedByItsLevelAgainstThePlayersForTheSameDraw) {
    struct Case {
        std::int32_t level;
        float ratio;  // to a mob of the player's level
    };
    Specifications& even = AddMob(10);
    // The same seed before each call gives each mob the same random factor, so dividing by
    // evenSize cancels it and leaves the effect of the level alone.
    MyFramework::PlatformRandom::Seed(5);
    Respaun::PositionBot(even);
    const float evenSize = even.sc;
    EXPECT_GE(evenSize, 0.8f);
    EXPECT_LE(evenSize, 1.2f);
    // Two levels up gives 1.5 x 1.5 = 2.25, two down gives 0.67 x 0.67 = 0.4489.
    for (const Case c : {Case{12, 2.25f}, Case{8, 0.4489f}, Case{11, 1.5f}, Case{10, 1.0f}}) {
        SCOPED_TRACE(c.level);
        Specifications& mob = AddMob(c.level);
        MyFramework::PlatformRandom::Seed(5);
        Respaun::PositionBot(mob);
        EXPECT_NEAR(mob.sc / evenSize, c.ratio, 1e-4f);
        EXPECT_FLOAT_EQ(mob.GetObject().transform.Position().z, 0.0f);
    }
}

TEST_F(MobSpawnTest, ADeadMobIsPooledUnlessFarBelowThePlayerAndADestroyedOneLeavesTheCount) {
    struct Case {
        std::int32_t level;
        bool kept;
    };
    StartWithoutCopies();
    spawner.maxBot = 1;
    // Against the player's 10, level 6 is four below and is destroyed, while level 7 is three
    // below and is kept.
    for (const Case c : {Case{6, false}, Case{7, true}, Case{12, true}}) {
        SCOPED_TRACE(testing::Message() << "level " << c.level);
        AddMob(c.level);
        Steps(1);
        ASSERT_EQ(mobs.count, 1);
        Specifications& out = *spawner.o->GetComponent<Specifications>();
        // Taken before AddBot, because this reference tests false once the mob is destroyed,
        // whereas the plain reference beside it may not be used after that. The frame that follows
        // lets the destruction take effect.
        engine::Ref<engine::Object> kept = out.GetObject().SelfRef();
        spawner.AddBot(out);
        Frames(1);
        EXPECT_EQ(bool(kept), c.kept);
        EXPECT_EQ(mobs.count, 0) << "the spawner may make the next one";
        if (c.kept) {
            EXPECT_FALSE(kept->ActiveSelf());
            mobs.Forget(*mobs.Get());  // out of the way of the next case
        }
    }
}

TEST_F(MobSpawnTest, AMobThreeLevelsDownWeighsFiveTimesItsSizeOnEverySpawnWithoutPilingUp) {
    StartWithoutCopies();
    spawner.maxBot = 1;
    Specifications& weak = AddMob(7);
    // Several lives catch a factor that builds up: multiplying the mass already there would give
    // about 25 times the size in the second life. The queue count of one shows that a returned mob
    // is not entered twice.
    for (int life = 0; life < 3; ++life) {
        Steps(1);
        ASSERT_EQ(spawner.o.TryGet(), &weak.GetObject());
        EXPECT_FLOAT_EQ(weak.rig->Mass(), 5.0f * weak.sc) << "life " << life;
        EXPECT_TRUE(weak.getMeat);
        EXPECT_EQ(Queue().botMove.Count(), 1);
        spawner.AddBot(weak);
        Frames(1);
    }
    weak.level = 8;  // the same mob within the player's reach again: its plain weight
    Steps(1);
    EXPECT_FLOAT_EQ(weak.rig->Mass(), weak.sc);
}

TEST_F(MobSpawnTest, CopiesOfThePlayersCreatureSwimAsMobsOfItsLevel) {
    // The player needs a Move for the copies to lose: each must end up with a BotMove in its
    // place.
    player.AddComponent<Move>();
    spawner.StartRespaun();
    EXPECT_EQ(mobs.FreeCount(), 2) << "two copies join the mobs";
    engine::Object* copy = mobs.Get();
    ASSERT_NE(copy, nullptr);
    auto spec = copy->GetComponent<Specifications>();
    EXPECT_TRUE(spec->playerCopy);
    EXPECT_FALSE(spec->isMonstr);
    EXPECT_EQ(spec->level, 10);
    EXPECT_FALSE(copy->GetComponent<Move>());
    EXPECT_TRUE(engine::RefCast<BotMove>(spec->move));
    EXPECT_EQ(Respaun::gamerSpecification.TryGet(), &gamer) << "the player stays the player";
}

// --- The spawning step -------------------------------------------------------------------------------

/// A spawner with a template of every kind, started in the single game.
class PlanetSpawnTest : public SpawnTest {
protected:
    PlanetSpawnTest() {
        spawner.travaPrefab = Template("Grass").SelfRef();
        spawner.virus = Template("Virus").SelfRef();
        spawner.setka = Template("Net").SelfRef();
        spawner.flow = Template("Flow").SelfRef();
        spawner.myasoPrefab = Template("Meat").SelfRef();
        // The points stand at x 0.1 to 0.5, each in a place of its own, so a crystal's position
        // tells which point it fills. They are stored in order, which puts Point0 at the front.
        engine::Object& rock = Template<RockControllPosition>("Rock");
        rock.AddComponent<engine::Rigidbody2D>();
        auto rocky = rock.GetComponent<RockControllPosition>();
        rocky->child = world().CreateObject("Stone", &rock).SelfRef();
        for (int i = 0; i < kPoints; ++i) {
            engine::Object& point = world().CreateObject("Point" + std::to_string(i), &rock);
            point.transform.SetLocalPosition({0.1f * float(i + 1), 0.2f, 0.0f});
            rocky->cristallPlace.push_back(point.SelfRef());
        }
        spawner.rockPrefab = rock.SelfRef();
        engine::Object& crystal = Template<CristallPositionControl>("Crystal");
        crystal.AddComponent<engine::Rigidbody2D>();
        spawner.cristallPrefab = {crystal.SelfRef()};
        spawner.bubble = Template("BackDecor", true).SelfRef();
        spawner.pyatno = Template("Spot", true).SelfRef();
        spawner.bubbleGame = Template("Bubble").SelfRef();
        spawner.fonGr = world().CreateObject("Back").SelfRef();
        spawner.fonGrPered = world().CreateObject("Front").SelfRef();
    }
    void Maxima(std::int32_t n) {
        spawner.maxTrav = spawner.maxVirus = spawner.maxSetka = spawner.maxFlow = spawner.maxDekor = n;
        spawner.maxBackDecor = spawner.maxBubbleGame = spawner.maxPyatno = n;
    }
    static constexpr int kPoints = 5;
};

TEST_F(PlanetSpawnTest, EachStepAddsAtMostOneOfEachKindUpToItsMaximum) {
    gamer.level = 2;
    spawner.StartRespaun();
    Maxima(30);
    spawner.maxDekor = 200;  // rocks carry crystals: several a step
    spawner.maxTrav = 30;
    for (int step = 1; step <= 30; ++step) {
        Steps(1);
        ASSERT_EQ(Respaun::travaPull->count, step);
        ASSERT_EQ(Respaun::virusPull->count, step);
        ASSERT_EQ(Respaun::backDecorPull->count, step);
    }
    spawner.maxTrav = 120;
    Maxima(120);
    spawner.maxDekor = 1000;
    // The listed kinds stand at no more than 30 here and gain at most one a step, so 120 takes at
    // least 90 steps, and the warm-up has to cover that. Rocks and crystals are not listed, as one
    // step may add several.
    Steps(Respaun::kWarmUpSteps);
    for (auto* pool : {&Respaun::travaPull, &Respaun::virusPull, &Respaun::sendPull, &Respaun::flowPull, &Respaun::backDecorPull,
                       &Respaun::bubblePull, &Respaun::pitnoPull}) {
        EXPECT_EQ((*pool)->count, 120) << (*pool)->GetObject().Name();
    }
}

TEST_F(PlanetSpawnTest, VirusesStopAppearingAtLevelFourAndThoseOutStay) {
    gamer.level = 3;
    spawner.StartRespaun();
    // Six steps cannot reach a maximum of 10, so the count can stop at 3 only because of the
    // level, which has to be read anew at each step.
    spawner.maxVirus = 10;
    Steps(3);
    EXPECT_EQ(Respaun::virusPull->count, 3);
    gamer.level = 4;
    Steps(3);
    EXPECT_EQ(Respaun::virusPull->count, 3);
}

TEST_F(PlanetSpawnTest, InARoomOnlyTheDecorationSpawnsAheadOfTheSharedStickAndItsBubblesAreSmall) {
    // Set before StartRespaun, which then leaves the pools of food, viruses, rocks and the like
    // unset. The stick starts aslant so that its reset to straight up can be seen.
    spawner.multiplayer = true;
    auto& move = player.AddComponent<Move>();
    MyFramework::Joy::joyParam.cos = 0.6f;
    MyFramework::Joy::joyParam.sin = 0.8f;
    spawner.StartRespaun();
    EXPECT_EQ(MyFramework::Joy::joyParam.sin, 1.0f) << "a room starts heading up";
    EXPECT_EQ(MyFramework::Joy::joyParam.cos, 0.0f);
    MyFramework::Joy::joyParam.cos = 1.0f;
    MyFramework::Joy::joyParam.sin = 0.0f;
    Maxima(10);
    Steps(10);
    EXPECT_EQ(move.cosMob, 1.0f) << "the player's heading follows the shared stick";
    EXPECT_EQ(move.sinMob, 0.0f);
    for (auto* pool : {&Respaun::travaPull, &Respaun::virusPull, &Respaun::sendPull, &Respaun::flowPull, &Respaun::rockPull,
                       &Respaun::cristalPull})
        EXPECT_FALSE(*pool);
    EXPECT_EQ(Respaun::backDecorPull->count, 10);
    EXPECT_EQ(Respaun::pitnoPull->count, 10);
    EXPECT_EQ(Respaun::bubblePull->count, 10);
    spawner.maxPyatno = 0;  // the bubble is then the last object of a step
    // Ten bubbles are out already and the loop takes 30 steps, so 40 leaves room for exactly one
    // new bubble at each step.
    spawner.maxBubbleGame = 40;
    for (int i = 0; i < 30; ++i) {
        Steps(1);
        const float size = spawner.o->transform.LocalScale().x;
        EXPECT_GE(size, 0.05f - 1e-6f);
        EXPECT_LE(size, 0.15f + 1e-6f);
    }
}

TEST_F(PlanetSpawnTest, AfterALevelUpTheNextDecorationCarriesTheNewTintAndLaterPiecesTheTemplates) {
    CamContrl::mainColor = {0.5f, 1.0f, 1.0f, 1.0f};
    spawner.bubbleGame = {};  // so that the last object of a step is the piece looked at
    spawner.StartRespaun();
    const glm::vec4 start = CamContrl::mainColor * Specifications::PlaneColor(10);
    EXPECT_EQ(spawner.pyatno->GetComponent<engine::SpriteRenderer>()->colour, glm::vec4(start.r, start.g, start.b, 0.95f));
    // The maxima in force when Recolor runs, 4 and 3, match the number of pieces that later carry
    // the new tint, so they are set before it, as is the new level.
    spawner.maxBackDecor = 4;
    spawner.maxPyatno = 3;
    gamer.level = 20;
    spawner.Recolor();
    const glm::vec4 tint = CamContrl::mainColor * Specifications::PlaneColor(20);
    ASSERT_NE(tint, start);
    auto colourOfLast = [&] { return spawner.o->GetComponent<engine::SpriteRenderer>()->colour; };
    struct Phase {
        const char* what;
        std::int32_t* maximum;
        int tinted;
        float alpha;
    };
    for (const Phase phase :
         {Phase{"background decor", &spawner.maxBackDecor, 4, 0.5f}, Phase{"spots", &spawner.maxPyatno, 3, 0.95f}}) {
        SCOPED_TRACE(phase.what);
        // Opening one maximum at a time makes spawner.o the piece of the kind under test. For
        // background decor, pieces 0 to 3 carry the new tint and 4 to 6 the colour from before the
        // level-up.
        spawner.maxBackDecor = spawner.maxPyatno = 0;
        *phase.maximum = 100;
        for (int i = 0; i < phase.tinted + 3; ++i) {
            Steps(1);
            const glm::vec4 expected = i < phase.tinted ? tint : start;
            EXPECT_EQ(colourOfLast(), glm::vec4(expected.r, expected.g, expected.b, phase.alpha)) << "piece " << i;
        }
        *phase.maximum = 0;
    }
}

TEST_F(PlanetSpawnTest, ARockWithCrystalsAlwaysFillsPointZeroAndTheyAllGoBackTogether) {
    spawner.StartRespaun();
    spawner.maxDekor = 1;
    int withCrystals = 0;
    for (int round = 0; round < 40; ++round) {
        Steps(1);
        engine::Object* made = spawner.o.TryGet();
        ASSERT_NE(made, nullptr);
        auto rock = made->GetComponent<RockControllPosition>();
        // Other pieces and bare rocks are sent back to free the single place; otherwise the next
        // round would have no room for a new one.
        if (!rock || rock->cristalls.empty()) {
            made->GetComponent<ControllPosition>()->PositionFar();
            continue;
        }
        ++withCrystals;
        EXPECT_GE(rock->cristalls.size(), 1u);
        EXPECT_LE(rock->cristalls.size(), std::size_t(kPoints - 1));
        EXPECT_EQ(rock->cristallPlace.front()->Name(), "Point0") << "point 0 never moves";
        const glm::vec3 point0 = rock->cristallPlace.front()->transform.Position();
        bool onPoint0 = false;
        for (auto& crystal : rock->cristalls) {
            EXPECT_EQ(crystal->GetObject().Parent(), made);
            EXPECT_FALSE(crystal->controllEnable) << "carried, not culled on its own";
            onPoint0 = onPoint0 || glm::distance(crystal->GetObject().transform.Position(), point0) < 1e-4f;
        }
        EXPECT_TRUE(onPoint0);
        // Crystals come along with their rock even past the maximum of 1: a rock with three of
        // them makes 1 + 3 = 4 over the two pools.
        EXPECT_EQ(Respaun::rockPull->count + Respaun::cristalPull->count, 1 + int(rock->cristalls.size()));
        // PositionFar empties the rock's own list, so a copy is kept for checking what became of
        // each crystal.
        std::vector<engine::Ref<CristallPositionControl>> carried = rock->cristalls;
        rock->PositionFar();
        EXPECT_EQ(Respaun::rockPull->count, 0);
        EXPECT_EQ(Respaun::cristalPull->count, 0);
        EXPECT_TRUE(rock->cristalls.empty());
        for (auto& crystal : carried) {
            EXPECT_FALSE(crystal->GetObject().ActiveSelf());
            EXPECT_EQ(crystal->GetObject().Parent(), nullptr);
        }
    }
    // Rounds without crystals skip the checks above, so this makes sure that enough rounds were
    // really tested.
    EXPECT_GT(withCrystals, 5);
}

TEST_F(SpawnTest, AMobThatDiedComesOutOfItsPoolWholeSizedThroughItsStatisticsAndSwimming) {
    ControllPosition::playerScale = 2.0f;
    gamer.level = 1;
    PullObjects& mobs = MobPool();

    // One that died and went back to the pool, as the death sequence leaves it.
    engine::Object& dead = *mobs.Get();
    auto life = dead.GetComponent<Specifications>();
    // These are the marks a death leaves on the statistics. MobFromPull has to undo both, or the
    // mob would come out dead and leave no meat the next time.
    life->hp = 0.0f;
    life->getMeat = false;
    mobs.Put(dead);
    Frames(1);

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

// A dead mob's three pieces are sized by the mob alone: the player's scale, which the mob's size
// holds already, is not counted twice.
TEST_F(SpawnTest, ADeadMobsMeatIsSizedByTheMobWhateverThePlayersScale) {
    PullObjects& meat = world().CreateObject("MeatPool").AddComponent<PullObjects>();
    meat.prefab = Template<Myaso>("Meat").SelfRef();
    Respaun::myasoPull = engine::Ref<PullObjects>(&meat);
    // A scale of 1 would hide a double count, so 0.35 does the real work: a piece should measure
    // 0.8 x 0.35 x 1.4 = 0.392, while counting the scale twice would give about 0.137.
    for (const float scale : {1.0f, 0.35f}) {
        SCOPED_TRACE(scale);
        ControllPosition::playerScale = scale;
        engine::Object& mob = world().CreateObject("Mob");
        const engine::Ref<engine::Object> held = mob.SelfRef();  // the spawner may take it at its death
        auto& life = mob.AddComponent<Specifications>();
        life.level = 3;
        life.maxHp = life.hp = 10.0f;
        Frames(1);
        mob.transform.SetLocalScale(glm::vec3(0.8f * scale));
        life.forceDestroy = true;
        life.Damage(100.0f, engine::Ref<Specifications>(&gamer), false, false);
        ASSERT_TRUE(life.isDead());
        Frames(90);  // the death sequence leaves the meat after a second
        int pieces = 0;
        // The pieces are looked for among the roots. The template is a root with the same
        // component, but it is inactive and so passed over.
        for (engine::Object* root : world().Roots()) {
            auto food = root->GetComponent<Myaso>();
            if (!food || !root->ActiveSelf()) continue;
            ++pieces;
            EXPECT_EQ(food->level, 3);
            EXPECT_NEAR(root->transform.LocalScale().x, 0.8f * scale * 1.4f, 1e-4f);
            meat.Put(*root);
        }
        EXPECT_EQ(pieces, 3);
        if (engine::Object* still = held.TryGet()) world().Destroy(*still);
    }
    Respaun::myasoPull = {};
}

TEST_F(SpawnTest, AMobThatDiesLeavesTheWaterEvenWhenItsStockIsToppedUpInThatFrameAndComesBackLaterWhole) {
    PullObjects& mobs = MobPool();
    // At the player's own level a dead mob goes back to its pool; far below it, the mob would be
    // destroyed and could not come out again. The level goes on the template before the first mob
    // is made from it.
    mobs.prefab->GetComponent<Specifications>()->level = gamer.level;
    engine::Object& mob = *Respaun::MobFromPull(mobs, 1.0f, glm::vec2(5.0f, 0.0f));
    Specifications& life = *mob.GetComponent<Specifications>();
    life.getMeat = false;  // no meat pool here

    // The pond keeps one mob of this stock out and looks for a gap every frame.
    auto& filler = world().CreateObject("Filler").AddComponent<PondFiller>();
    filler.player = player.SelfRef();
    filler.interval = 0.0f;
    filler.stocks.push_back({engine::Ref<PullObjects>(&mobs), 1, 1.0f, 0.0f, false, true});
    Frames(1);
    ASSERT_TRUE(mob.ActiveSelf());

    life.forceDestroy = true;
    life.Damage(100.0f, engine::Ref<Specifications>(&gamer), false, false);
    ASSERT_TRUE(life.isDead());
    bool left = false;
    // The mob is looked at after each of up to 180 frames. If the filler took the same body
    // straight back out, it would be active again by the end of the frame and the loop would not
    // see it leave.
    for (int frame = 0; frame < 3 * 60 && !left; ++frame) {
        Frames(1);
        left = !mob.ActiveSelf();
    }
    ASSERT_TRUE(left) << "the body that died is out of the water at the end of a frame";
    EXPECT_EQ(mobs.count, 1) << "the stock is full again all the same, with another body";
    engine::Object* other = nullptr;
    for (engine::Object* root : world().Roots())
        if (root != &mob && root->ActiveSelf() && root->GetComponent<BotMove>()) other = root;
    ASSERT_NE(other, nullptr);

    // Once the other one is gone for good, the stock is short and the rested body comes out.
    mobs.Forget(*other);
    // Forgetting the body first leaves the pool without a reference to a destroyed object and its
    // count one short, which the filler makes good on the next frame.
    world().Destroy(*other);
    Frames(1);
    EXPECT_TRUE(mob.ActiveSelf());
    EXPECT_EQ(life.hp, life.maxHp) << "as a fresh mob";
    EXPECT_EQ(mobs.count, 1);
}

}  // namespace
}  // namespace vantrel
