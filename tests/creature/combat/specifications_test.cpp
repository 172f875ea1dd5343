/*
 * Exercises `Specifications`, the statistics of a creature: set-up from the saves, size,
 * experience and levels, damage, death and revival. The fixture keeps saves in a scratch folder,
 * sets the clock by hand and feeds random draws from a queue, so results can be compared with
 * exact numbers. `Player` and `Mob` return creatures already set up and past their protection,
 * while `Creature` gives a bare one for tests that fill in the fields themselves. Static state
 * such as `gamerM`, `Statistic` and the difficulty outlives a world, so tests that change it put
 * it back or clear it.
 */
#include "creature/combat/specifications.h"

#include "creature/combat/poison_cloud.h"
#include "creature/model/achievements.h"
#include "creature/parts/ability_controller.h"
#include "creature/parts/passive_damage.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/physics2d/composite_collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/world_text.h"
#include "framework/core/my_time.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "ui/hud/add_dnk_text.h"
#include "ui/settings/settings.h"
#include "world/spawn/respaun.h"

#include <algorithm>
#include <cmath>
#include <deque>

namespace vantrel {
namespace {

/// Creatures with a body and their statistics on a manual clock, the player's saves in a scratch
/// store, and the HUD of the pond when a test asks for it.
class Statistics : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        folder = storage_test::ScratchFolder("statistics");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        Statistic::ResetForTests();
        // Starting at 100 leaves room for moments in the past: a `timeDead` of -10 lies 110
        // seconds back, far beyond the protection of two and a half seconds.
        MyFramework::MyTime::time = 100.0f;
        // Hands out the queued draws in order and 0 once the queue is empty, so a test that queues
        // nothing is still repeatable.
        Specifications::uniform = [this] {
            if (draws.empty()) return 0.0f;
            float next = draws.front();
            draws.pop_front();
            return next;
        };
    }
    void TearDown() override {
        // The function holds a pointer to this fixture and has to go before the fixture does.
        Specifications::uniform = {};
        Statistic::ResetForTests();
        // The store is closed before its folder is deleted, so that it does not work on files that
        // are gone.
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }

    Specifications& Creature(const char* name, std::int32_t level = 1) {
        engine::Object& object = world().CreateObject(name);
        auto& body = object.AddComponent<engine::Rigidbody2D>();
        // Without gravity the body stays where a test puts it, and positions can be compared
        // exactly.
        body.SetGravityScale(0);
        auto& spec = object.AddComponent<Specifications>();
        spec.level = level;
        return spec;
    }

    /// The player's creature of the single game, set up with `level` and `exp` saved.
    Specifications& Player(std::int32_t level, std::int32_t exp = 0) {
        std::int32_t planet = SavesManager::GetPlanet();
        // Level and experience are written to the saves before `Start0`, because the set-up reads
        // them from there; setting them on the component would not test that path.
        SavesManager::SetLevel(level, planet);
        SavesManager::SetExp(exp, planet);
        SavesManager::SaveCreatue(SavesManager::LoadCreature(planet, false), planet);
        Specifications& spec = Creature("Monstr");
        spec.Start0();
        spec.timeDead = -10;  // past the protection of the set-up
        return spec;
    }

    /// A mob set up at `level`, past its protection.
    Specifications& Mob(std::int32_t level) {
        Specifications& spec = Creature("Bot", level);
        // Unlike `Player`, nothing is saved here: the level comes from the component, and `Start0`
        // leaves `isMonstr` false.
        spec.Start0();
        spec.timeDead = -10;
        return spec;
    }

    template <class T>
    T& Hud(const char* name) {
        // The tests create these objects before the player, so that the set-up finds them in the
        // world.
        return world().CreateObject(name).AddComponent<T>();
    }

    // Rounds up to whole frames at 60 a second, so at least the asked time passes: 1.5 s is 90
    // frames.
    void Seconds(double s) { Frames(int(std::ceil(s * 60.0))); }

    std::filesystem::path folder;
    std::deque<float> draws;
};

// --- Set-up, size and bars ---------------------------------------------------------------------

TEST_F(Statistics, TheSetUpTakesTheSavedLevelAndTheCurves) {
    struct Case {
        std::int32_t saved;
        std::int32_t level;
        float maxHp;
        std::int32_t expCell;
        const char* levelText;
    };
    // Maximum health is 10 at level 1 and grows by 2 a level, to 18 at level 5; the experience
    // needed is 15 and grows by 10, to 55. A saved 0 is treated as level 1 throughout.
    for (Case c : {Case{1, 1, 10, 15, "1"}, Case{5, 5, 18, 55, "5"}, Case{0, 1, 10, 15, "1"}}) {
        SCOPED_TRACE(c.saved);
        world().DestroyAll();
        // `gamerM` is static and still refers to the last row's player after the world is emptied.
        Specifications::gamerM = {};
        auto& levelText = Hud<engine::ui::Text>("LevelT");
        Hud<engine::ui::Text>("DNK");
        Specifications& player = Player(c.saved);
        EXPECT_TRUE(player.isMonstr);
        EXPECT_EQ(player.level, c.level);
        EXPECT_FLOAT_EQ(player.maxHp, c.maxHp);
        EXPECT_FLOAT_EQ(player.hp, c.maxHp);
        EXPECT_FLOAT_EQ(player.maxHpStart, c.maxHp);
        EXPECT_EQ(player.expCell, c.expCell);
        EXPECT_EQ(player.levelSingl0, c.level);
        // A saved level of 0 never shows as 0.
        EXPECT_EQ(levelText.GetText(), c.levelText);
    }
}

TEST_F(Statistics, WithoutGroundThePlayerStillGetsItsSizeAndBars) {
    auto& hpBar = Hud<engine::ui::Image>("ImHp");
    auto& expBar = Hud<engine::ui::Image>("ExpH");
    // Emptied first, so that a full bar afterwards proves the set-up wrote to it.
    hpBar.fillAmount = 0;
    Specifications& player = Player(1, 6);
    Specifications& mob = Mob(1);
    // At the same level 1 the player starts at 0.8 of the size of a mob, and the body's mass
    // follows the scale.
    EXPECT_FLOAT_EQ(player.localScale, 0.8f);
    EXPECT_FLOAT_EQ(player.sc, 0.8f);
    EXPECT_FLOAT_EQ(player.GetObject().transform.LocalScale().x, 0.8f);
    EXPECT_FLOAT_EQ(player.rig->Mass(), 0.8f);
    EXPECT_FLOAT_EQ(hpBar.fillAmount, 1.0f);
    EXPECT_FLOAT_EQ(expBar.fillAmount, 6.0f / 15.0f);
    EXPECT_FALSE(mob.isMonstr);
    EXPECT_FLOAT_EQ(mob.localScale, 1.0f);
    EXPECT_FLOAT_EQ(mob.sc, 1.0f);
}

TEST_F(Statistics, SizeGroundColourAndSwimStateFollowTheirRules) {
    Specifications& player = Player(3);
    struct Scale {
        std::int32_t level;
        float koef;
    };
    // The scene was set up at level 3. Each level above it multiplies the size by 1.5, so level 6
    // gives 1.5 cubed, 3.375; at or below the scene's level the factor stays 1.
    for (Scale c : {Scale{3, 1}, Scale{2, 1}, Scale{4, 1.5f}, Scale{6, 3.375f}})
        EXPECT_FLOAT_EQ(player.ScaleKoef(c.level), c.koef);
    // Comes after the loop because this call also changes `levelSingl0`, on which the factors
    // above depend.
    EXPECT_FLOAT_EQ(player.ScaleKoef(0), 1.0f);
    EXPECT_EQ(player.levelSingl0, 1) << "a level of 0 or less resets the scene's level";

    EXPECT_FLOAT_EQ(Specifications::PlaneColor(1).r, 0.33f);
    EXPECT_NEAR(Specifications::PlaneColor(26).g, 0.565f, 1e-6f);
    EXPECT_FLOAT_EQ(Specifications::PlaneColor(400).b, 0.8f);

    struct State {
        float length;
        const char* state;
    };
    for (State c : {State{0.5f, "telo2"}, State{0.36f, "telo1"}, State{0.84f, "telo5"}, State{2.5f, "telo1"}}) {
        player.SeetAnimationState(c.length);
        EXPECT_FLOAT_EQ(player.tempDl, c.length);
    }

    struct Price {
        std::int32_t k, dna, price;
    };
    // A `k` of 4 costs 3 and a `k` of 8 costs 7. With too little DNA the result is 0, as for 4
    // with 2, and a `k` of 3 gives 0 even with 50.
    for (Price c : {Price{4, 2, 0}, Price{4, 3, 3}, Price{8, 7, 7}, Price{2, 0, 0}, Price{1, 0, 0}, Price{3, 50, 0}})
        EXPECT_EQ(Specifications::SetKoefUp(c.k, c.dna, false), c.price) << c.k << " with " << c.dna;
}

TEST_F(Statistics, TheGroundAndCursorTakeTheWorldScale) {
    engine::Object& ground = world().CreateObject("Ground");
    engine::Object& cursor = world().CreateObject("Cursor");
    auto& renderer = ground.AddComponent<engine::SpriteRenderer>();
    // No shader is needed: the test only reads back values stored in the material.
    renderer.material = std::make_shared<engine::Material>(std::shared_ptr<engine::Shader>());
    engine::Object& water = world().CreateObject("Water");
    Settings::waterObj = water.SelfRef();
    Specifications& player = Player(1);
    EXPECT_EQ(water.transform.LocalScale(), glm::vec3(28, 1, 28));
    // The player must hold the renderer's own material and not a copy, or the colour and tiling
    // written through it would not reach the ground.
    ASSERT_EQ(player.planeMater, renderer.material);
    EXPECT_FLOAT_EQ(ground.transform.LocalScale().x, 5.5f);
    EXPECT_FLOAT_EQ(renderer.material->GetVector("_LevelColor")->r, 0.33f);
    // Doubling the factor doubles the ground from 5.5 to 11 and the tiling to 2, so the pattern
    // keeps its size in the world.
    player.PlaneReScale(2.0f, true);
    EXPECT_FLOAT_EQ(cursor.transform.LocalScale().y, 2.0f);
    EXPECT_FLOAT_EQ(ground.transform.LocalScale().z, 11.0f);
    EXPECT_FLOAT_EQ(renderer.material->GetVector("_MainTex_ST")->x, 2.0f);
}

TEST_F(Statistics, MenuAndMatchCreaturesConvertTheirCollidersAndOthersDoNot) {
    struct Case {
        bool menu, multiplayer, converts;
    };
    for (Case c : {Case{true, false, true}, Case{false, true, true}, Case{false, false, false}}) {
        Specifications& spec = Creature("Bot");
        spec.menu = c.menu;
        spec.multiplayer = c.multiplayer;
        world().CreateObject("Segment", &spec.GetObject()).AddComponent<engine::CircleCollider2D>();
        // The conversion happens while frames run, not when the component is added, so the
        // creature gets a few frames before the check.
        Frames(3);
        EXPECT_EQ(!spec.needConvertColliders, c.converts);
        EXPECT_EQ(bool(spec.compositeCollider2D), c.converts);
        // A converted creature has lost the circles of its segments and has a composite instead;
        // an unconverted one keeps its circle and gets no composite.
        EXPECT_EQ(spec.GetObject().GetComponentsInChildren<engine::CircleCollider2D>().empty(), c.converts);
    }
}

// --- Experience, DNA and levels ------------------------------------------------------------

TEST_F(Statistics, MealsGiveDoubleExperienceAndLevelUpPastTheThreshold) {
    auto& popup = Hud<AddDnkText>("AddDnkText");
    popup.dna = engine::Ref<engine::ui::WorldText>(
        &world().CreateObject("Gain", &popup.GetObject()).AddComponent<engine::ui::WorldText>());
    Specifications& player = Player(1);
    // 8 counts double, and 16 passes the threshold of 15. The new level starts from 0 experience:
    // the point left over is not carried along, while the DNA keeps all 16.
    player.Exper(8, Specifications::EdaType::Трава);
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(player.exp, 0);
    EXPECT_EQ(player.expCell, 25);
    EXPECT_EQ(player.dnk, SavesManager::startDnk + 16);
    EXPECT_EQ(popup.dna->GetText(), "+16");
    EXPECT_EQ(SavesManager::GetLevel(player.planet), 2);
    // 14 stays below the new threshold of 25, so the level holds, and the DNA total reaches 16 +
    // 14 = 30 above the start.
    player.Exper(7, Specifications::EdaType::Мясо);
    EXPECT_EQ(player.level, 2);
    EXPECT_EQ(player.exp, 14);
    EXPECT_EQ(SavesManager::GetExp(player.planet), 14);
    EXPECT_EQ(SavesManager::GetDNKStatistic(player.planet), SavesManager::startDnk + 30);
}

TEST_F(Statistics, EatingGrowsTheCreatureUpToItsCap) {
    Specifications& player = Player(1);
    // Three meals of 6 give 36 experience, which would pass the usual 15; the high threshold keeps
    // a level-up from changing the size as well.
    player.expCell = 1000;
    // Each meal multiplies the size by 1.2: 0.8 becomes 0.96, then 1.152. The next step would be
    // about 1.38 and is cut to 1.2, one and a half times the starting size.
    for (float expected : {0.96f, 1.152f, 1.2f}) {
        player.Exper(6, Specifications::EdaType::Трава);
        EXPECT_NEAR(player.localScale, expected, 1e-5f);
        EXPECT_NEAR(player.sc, expected, 1e-5f);
    }
    Specifications& mob = Mob(1);
    mob.Exper(6, Specifications::EdaType::Трава);
    EXPECT_EQ(mob.exp, 0) << "only the player's creature gains";
}

TEST_F(Statistics, ALevelUpKeepsTheShareOfHealth) {
    engine::Object& water = world().CreateObject("Water");
    Settings::waterObj = water.SelfRef();
    Specifications& player = Player(1);
    player.maxHp = 20;
    player.hp = 10;
    player.Exper(8, Specifications::EdaType::Трава);
    // The maximum grows by a tenth, from 20 to 22, while health goes from 10 to 12.1, which is 10
    // times 1.1 times 1.1.
    EXPECT_FLOAT_EQ(player.maxHp, 22.0f);
    EXPECT_FLOAT_EQ(player.hp, 12.1f);
    EXPECT_FLOAT_EQ(player.maxHpStart, 22.0f);
    EXPECT_EQ(Statistic::str.size(), 1u) << "the new-level notice";
    // The size after the meal is the base of the growth that follows, so it is read before any
    // frame can ease it upwards.
    float eaten = player.localScale;
    Seconds(3);
    EXPECT_FLOAT_EQ(Specifications::playerScale, 1.5f);
    EXPECT_NEAR(player.sc, eaten * 1.5f, 0.02f) << "the growth eases to one level larger";
    // 28 at the start times the player's new scale of 1.5.
    EXPECT_FLOAT_EQ(water.transform.LocalScale().x, 42.0f) << "the water takes the new world scale";
}

TEST_F(Statistics, TheSceneReloadsOnlyOnceTheCreatureHasOutgrownIt) {
    Specifications& player = Player(1);
    struct Case {
        std::int32_t level;
        bool reset;
        bool reloads;
    };
    // The scene is at level 1. Without the flag it takes level 4 to reload, and 3 is not enough;
    // with the flag, level 2 already does.
    for (Case c : {Case{3, false, false}, Case{4, false, true}, Case{1, true, false}, Case{2, true, true}}) {
        player.level = c.level;
        Respaun::sceneOff = true;
        EXPECT_FALSE(player.ResetScene(c.reset, false)) << "never while the world leaves";
        Respaun::sceneOff = false;
        EXPECT_EQ(player.ResetScene(c.reset, false), c.reloads) << c.level;
    }
}

TEST_F(Statistics, MatchGainsAddTheLevelBonusForTheLocalPlayerOnly) {
    struct Case {
        std::int32_t delta;
        Specifications::EdaType food;
        std::int32_t gain;
    };
    // The gain depends on the food as well as the amount: at level 12, 5 brings 18 from one kind
    // and 14 from the other. An amount of 0 brings nothing, not even the bonus.
    for (Case c : {Case{5, Specifications::EdaType::Мясо, 18}, Case{5, Specifications::EdaType::Трава, 14},
                   Case{0, Specifications::EdaType::Мясо, 0}}) {
        Specifications& local = Creature("Local", 12);
        local.multiplayer = true;
        local.isLocalPlayer = true;
        // Set far above the gains so that no level-up resets `multiExp` before it is read.
        local.expCellMulti = 1000;
        local.ExperMulti(40, c.delta, c.food);
        EXPECT_EQ(local.multiExp, c.gain);
        EXPECT_EQ(local.multidnk, c.gain);
        // `dnk` takes the first argument as the new total, apart from the gain counted in
        // `multidnk`.
        EXPECT_EQ(local.dnk, 40);
    }
    Specifications& other = Creature("Other", 12);
    other.multiplayer = true;
    // For a creature that is not the local player only the total is taken over; it gathers no
    // experience here.
    other.ExperMulti(33, 5, Specifications::EdaType::Мясо);
    EXPECT_EQ(other.dnk, 33);
    EXPECT_EQ(other.multiExp, 0);
    other.SetDnk(7);
    EXPECT_EQ(other.dnk, 7);
}

TEST_F(Statistics, AMatchLevelUpStopsAtTheCap) {
    // With a threshold of 3 both starts fill the bar and see `multiExp` go back to 0, but only 12
    // moves on, to 13; 50 is the highest level.
    for (std::int32_t start : {12, 50}) {
        Specifications& local = Creature("Local", start);
        local.multiplayer = true;
        local.isLocalPlayer = true;
        local.expCellMulti = 3;
        local.ExperMulti(0, 2, Specifications::EdaType::Трава);
        EXPECT_EQ(local.level, start == 50 ? 50 : 13);
        EXPECT_EQ(local.multiExp, 0);
        EXPECT_GT(local.multidnk, 0) << "DNA still grows at the cap";
    }
}

// --- Damage, health and death --------------------------------------------------------------

TEST_F(Statistics, DamageIsScaledByLevelDifferenceAndDifficulty) {
    Specifications& player = Player(5);
    struct Case {
        std::int32_t playerLevel, mobLevel;
        bool playerHits;
        Difficulty difficulty;
        float share;
    };
    // Each row gives the health that one point of damage takes. A mob two levels below the player
    // does 1 / 1.75 / 1.75, about 0.33. The player hitting two levels up loses a factor of 1.33
    // per level, and hitting two levels down on the easiest setting gains 1.44 times 1.75 times
    // 1.75, about 4.41.
    for (Case c :
         {Case{5, 3, false, Difficulty::Medium, 1 / 1.75f / 1.75f}, Case{5, 3, false, Difficulty::Hardest, 1.44f / 1.75f / 1.75f},
          Case{5, 7, true, Difficulty::Medium, 1 / 1.33f / 1.33f}, Case{5, 3, true, Difficulty::Easiest, 1.44f * 1.75f * 1.75f},
          Case{5, 5, false, Difficulty::Medium, 1}}) {
        Settings::Difficulty(c.difficulty);
        Specifications& mob = Mob(c.mobLevel);
        player.level = c.playerLevel;
        Specifications& victim = c.playerHits ? mob : player;
        Specifications& attacker = c.playerHits ? player : mob;
        // A large pool keeps every hit from killing, so the loss can be read off directly.
        victim.maxHp = victim.hp = 100;
        victim.Damage(1, engine::Ref<Specifications>(&attacker), false, false);
        EXPECT_NEAR(100 - victim.hp, c.share, 1e-4f) << c.playerLevel << " against " << c.mobLevel;
        EXPECT_EQ(victim.attaker.TryGet(), &attacker);
    }
    // The difficulty is a global setting; restoring it keeps later tests on the value they expect.
    Settings::Difficulty(Difficulty::Medium);
}

TEST_F(Statistics, TheLastHitKillsBelowATenthAndHealsStopAtTheMaximum) {
    Specifications& mob = Mob(1);
    Specifications& other = Mob(1);
    mob.maxHp = 10;
    mob.hp = 3.05f;
    // Leaves 0.15, just above the limit of a tenth, so the mob lives.
    mob.Damage(2.9f, engine::Ref<Specifications>(&other), false, false);
    EXPECT_NEAR(mob.hp, 0.15f, 1e-5f);
    mob.ChangeHp(100, 50);
    EXPECT_FLOAT_EQ(mob.hp, 10.0f);
    mob.hp = 3.05f;
    // Would leave 0.05, below a tenth, which counts as death; without that rule the mob would
    // survive with a health bar that looks empty.
    mob.Damage(3, engine::Ref<Specifications>(&other), false, false);
    EXPECT_TRUE(mob.isDead());
    mob.ChangeHp(5, 5);
    EXPECT_TRUE(mob.isDead()) << "a dead creature takes no heal";
}

TEST_F(Statistics, ProtectionLastsTwoAndAHalfSecondsUnlessForced) {
    Specifications& mob = Mob(1);
    Specifications& other = Mob(1);
    auto hit = [&] { mob.Damage(1, engine::Ref<Specifications>(&other), false, false); };
    mob.maxHp = mob.hp = 10;
    mob.timeDead = 100;
    // Exactly 2.5 seconds after `timeDead` the hit is still refused; at 102.6 it lands.
    MyFramework::MyTime::time = 102.5f;
    hit();
    EXPECT_FLOAT_EQ(mob.hp, 10.0f);
    mob.forceDestroy = true;
    hit();
    EXPECT_FLOAT_EQ(mob.hp, 9.0f);
    // The flag serves for one hit only and is cleared by it, so it cannot break through a later
    // protection.
    EXPECT_FALSE(mob.forceDestroy);
    MyFramework::MyTime::time = 102.6f;
    hit();
    EXPECT_FLOAT_EQ(mob.hp, 8.0f);
    mob.team = other.team = 2;
    hit();
    EXPECT_FLOAT_EQ(mob.hp, 8.0f) << "a team mate does no harm";
}

TEST_F(Statistics, AGoneAttackerHitsAtItsPlainStrengthAndEarnsNoCredit) {
    Specifications& player = Player(5);
    Specifications& owner = Mob(1);
    // The reference is made while the attacker exists and loses its target with
    // `DestroyImmediate`, as happens when poison outlives its owner.
    engine::Ref<Specifications> gone(&owner);
    world().DestroyImmediate(owner.GetObject());
    player.maxHp = player.hp = 10;
    player.Damage(2, gone, true, false);
    // With no attacker there is no level to compare, so the full 2 is taken although the owner was
    // four levels below the player.
    EXPECT_FLOAT_EQ(player.hp, 8.0f);
    EXPECT_FALSE(player.attaker);
}

TEST_F(Statistics, ASwallowedMobLeavesNoBlood) {
    engine::Object& blood = world().CreateObject("BloodTemplate");
    blood.SetActive(false);
    for (bool swallowed : {false, true}) {
        Specifications& mob = Mob(1);
        mob.blood = blood.SelfRef();
        // Counted after the mob is made, so that the only new root object can be the blood. The
        // template itself is inactive and already counted.
        std::size_t before = world().Roots().size();
        if (swallowed) {
            mob.LowLevelDamage();
        } else {
            mob.forceDestroy = true;
            mob.Damage(100, engine::Ref<Specifications>(&mob), false, false);
        }
        EXPECT_TRUE(mob.isDead());
        EXPECT_EQ(world().Roots().size(), before + (swallowed ? 0u : 1u));
    }
}

TEST_F(Statistics, ThePlayersCreatureRespawnsFarAwayAtFullHealth) {
    struct Case {
        float r1, r2, r3, r4;
        glm::vec2 moved;
    };
    // The first two draws choose the signs of x and y: 0.9 gives plus and 0.2 minus for x, 0.1
    // minus and 0.7 plus for y. The other two stretch the distance from 50 to 75, so 0.5 gives
    // 62.5.
    for (Case c : {Case{0.9f, 0.1f, 0, 1, {50, -75}}, Case{0.2f, 0.7f, 0.5f, 0, {-62.5f, 50}}}) {
        world().DestroyAll();
        Specifications::gamerM = {};
        Statistic::ResetForTests();
        Statistic::levelMr = 1;
        Specifications& player = Player(1);
        Specifications& mob = Mob(1);
        player.GetObject().transform.SetPosition({3, 4, 0});
        // Queued after both set-ups, so that the first draw is there for the respawn.
        draws = {c.r1, c.r2, c.r3, c.r4};
        player.Damage(100, engine::Ref<Specifications>(&mob), false, false);
        ASSERT_TRUE(player.isDead());
        ASSERT_TRUE(player.hpZero.Running());
        Seconds(1.5);
        // The revival runs inside the death sequence, which it stops: it finishes all the same.
        EXPECT_TRUE(player.isAlive());
        EXPECT_FLOAT_EQ(player.hp, player.maxHp);
        EXPECT_FALSE(player.hpZero.Running());
        EXPECT_TRUE(player.rig->Simulated());
        glm::vec3 at = player.GetObject().transform.Position();
        EXPECT_NEAR(at.x, 3 + c.moved.x, 1e-3f);
        EXPECT_NEAR(at.y, 4 + c.moved.y, 1e-3f);
        EXPECT_EQ(Statistic::mertvec, 1);
        EXPECT_EQ(player.level, 1);
        // A new `timeDead` starts the protection again, so the creature cannot be hurt the moment
        // it returns.
        EXPECT_FLOAT_EQ(player.timeDead, MyFramework::MyTime::time);
    }
}

/// A switch that counts how often it fired.
class CountingController : public AbilityController {
public:
    int fired = 0;
    void DamageControll() override {}
    const char* KindName() const override { return "test"; }

protected:
    std::uint8_t ServerOrder() const override { return 0; }
    // Counts the times the base class really lets the switch act, which is what the test below
    // compares.
    void Action() override { ++fired; }
    void InitialMultiplayerFunction() override {}
};

TEST_F(Statistics, AVisibleMobAnswersAHitWithItsSpikesAndByDifficultyItsDischarge) {
    struct Case {
        Difficulty difficulty;
        float draw;
        bool discharge;
    };
    // The spikes answer in every row; only the discharge depends on the difficulty. On Easiest
    // even a draw of 0.9 does not set it off, on Easy 0.5 does and 0.2 does not, and on Medium and
    // Hardest a draw of 0 is enough.
    for (Case c :
         {Case{Difficulty::Easiest, 0.9f, false}, Case{Difficulty::Easy, 0.5f, true}, Case{Difficulty::Easy, 0.2f, false},
          Case{Difficulty::Medium, 0.0f, true}, Case{Difficulty::Hardest, 0.0f, true}}) {
        Settings::Difficulty(c.difficulty);
        Specifications& mob = Mob(1);
        Specifications& other = Mob(1);
        mob.maxHp = mob.hp = 10;
        auto arm = [&](const char* name) {
            auto& controller = world().CreateObject(name, &mob.GetObject()).AddComponent<CountingController>();
            controller.spec = engine::Ref<Specifications>(&mob);
            controller.enable = true;
            // Far in the past, so that no waiting time since the last use holds the switch back.
            controller.lastTimeActiv = -100;
            return engine::Ref<AbilityController>(&controller);
        };
        mob.shipController = arm("Spikes");
        mob.electricalDischargeController = arm("Discharge");
        draws = {c.draw};
        mob.Damage(1, engine::Ref<Specifications>(&other), false, false);
        // The cast is valid because `arm` puts nothing but a `CountingController` into these
        // references.
        auto fired = [](const engine::Ref<AbilityController>& ref) { return static_cast<CountingController&>(*ref).fired; };
        EXPECT_EQ(fired(mob.shipController), 1);
        EXPECT_EQ(fired(mob.electricalDischargeController), c.discharge ? 1 : 0) << int(c.difficulty) << " " << c.draw;
    }
    Settings::Difficulty(Difficulty::Medium);
}

TEST_F(Statistics, ADeadMobsEffectsStopAndItsPoisonStaysBehind) {
    Specifications& mob = Mob(1);
    Specifications& other = Mob(1);
    engine::Object& gland = world().CreateObject("Gland", &mob.GetObject());
    engine::Object& emitting = world().CreateObject("Emitter", &gland);
    // Kept inactive until its particle system, owner and running time are set, since the emitter
    // may use them as soon as it starts.
    emitting.SetActive(false);
    auto& poison = emitting.AddComponent<engine::ParticleSystem>();
    auto& emitter = emitting.AddComponent<Yad2>();
    emitter.part = engine::Ref<engine::ParticleSystem>(&poison);
    emitter.spec = engine::Ref<Specifications>(&mob);
    emitter.timeOff = 10;
    emitting.SetActive(true);
    engine::Ref<engine::Object> emitterObject = emitting.SelfRef();
    auto& organ = world().CreateObject("Organ", &mob.GetObject()).AddComponent<PassiveDamage>();
    auto& crackle = world().CreateObject("Crackle", &organ.GetObject()).AddComponent<engine::ParticleSystem>();
    organ.particle = crackle.GetObject().SelfRef();
    // Adds the organ only if it is not in the list yet, so that it is never entered twice.
    if (std::find(mob.passiveDamageActive.begin(), mob.passiveDamageActive.end(), engine::Ref<PassiveDamage>(&organ)) ==
        mob.passiveDamageActive.end())
        mob.passiveDamageActive.emplace_back(&organ);

    mob.forceDestroy = true;
    mob.Damage(100, engine::Ref<Specifications>(&other), false, false);
    // Read before any frame runs: the organ's effect stops with the fatal hit, not at the end of
    // the death sequence.
    EXPECT_FALSE(crackle.simulation.settings.emissionEnabled);
    Seconds(1.5);
    ASSERT_TRUE(emitterObject);
    EXPECT_EQ(emitterObject->Parent(), nullptr) << "the emitter stays where the mob died";
    // Both rates are 0 while the particle system lives on, so no new poison appears and what is in
    // the water can fade out.
    EXPECT_EQ(poison.simulation.settings.emissionRate, 0.0f);
    EXPECT_EQ(poison.simulation.settings.emissionRateOverDistance, 0.0f);
    // The reset has to undo what the death switched off, or a revived creature would keep its
    // organ without the effect.
    mob.ResetSpecification();
    EXPECT_TRUE(crackle.simulation.settings.emissionEnabled);
}

TEST_F(Statistics, TheHealthDisplayFadesTwoSecondsAfterTheLastHit) {
    Specifications& mob = Mob(1);
    Specifications& other = Mob(1);
    mob.maxHp = mob.hp = 10;
    mob.Damage(1, engine::Ref<Specifications>(&other), false, false);
    EXPECT_TRUE(mob.showHp);
    // Just past two seconds the display is no longer marked as shown, but its coroutine still runs
    // the fade.
    Seconds(2.2);
    EXPECT_FALSE(mob.showHp) << "fading";
    EXPECT_TRUE(mob.hpViewCoroutine.Running());
    // The new hit has to restart the two seconds: 1.5 s later the display must still be on, and
    // after 3 s more both the mark and the coroutine are gone.
    mob.Damage(1, engine::Ref<Specifications>(&other), false, false);
    Seconds(1.5);
    EXPECT_TRUE(mob.showHp) << "a hit during the fade shows it again";
    Seconds(3);
    EXPECT_FALSE(mob.showHp);
    EXPECT_FALSE(mob.hpViewCoroutine.Running());
}

TEST_F(Statistics, AMatchRestartRevivesWithoutMatchDnaOrExperience) {
    Specifications& other = Creature("Other", 4);
    other.multiplayer = true;
    // Start and current maximum differ on purpose: coming back with 30 and not 45 shows that the
    // restart drops what the maximum gained during the match.
    other.maxHpStart = 30;
    other.maxHp = 45;
    other.hp = 0;
    other.dnk = 12;
    other.exp = 9;
    other.RestartRPC();
    EXPECT_FLOAT_EQ(other.maxHp, 30.0f);
    EXPECT_FLOAT_EQ(other.hp, 30.0f);
    EXPECT_EQ(other.dnk, 0);
    EXPECT_EQ(other.exp, 0);
    EXPECT_EQ(other.expCell, Specifications::ExperienceFor(4));
    // This hit would take 5 if it counted; the health stays at 30 because `multiplayer` is set.
    other.Damage(5, engine::Ref<Specifications>(&other), false, false);
    EXPECT_FLOAT_EQ(other.hp, 30.0f) << "in a match only the server changes health";
}

}  // namespace
}  // namespace vantrel
