// The pond as a player plays it: from the welcome scene's button into the single game, then
// swimming by the arrow keys to grass and meat, growing a level, and the rest of a creature's
// life there. Every outcome comes from input: the test only reads the scene to know where to
// swim, as a player looks at the screen.
#include "content/scenes/pond_scene.h"
#include "content/scenes/welcome_scene.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_particles.h"
#include "creature/model/achievements.h"
#include "creature/scene/change_material_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "ui/hud/add_dnk_text.h"
#include "world/food/food.h"
#include "world/mobs/bot_move.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::Specifications;

/// The screens every key step is also looked at on: a wide phone and an old tablet.
constexpr ScreenSize kOtherScreens[] = {{1024, 768}, {2340, 1080}};

class PondJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildWelcomeScene);
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPondScene);
        player.Start(int(Scene::MainMenu));
        // Creatures and food act on what the camera sees, so the pond is drawn as it plays.
        player.DrawEveryFrame(true);
    }
    void TearDown() override {
        player.SteerKeys({0.0f, 0.0f});
        MyFramework::Scenes::Reset();
    }

    /// Plays until the pond is the active scene, at most `seconds`.
    bool WaitForPond(double seconds) {
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (MyFramework::Scenes::SceneNow() == Scene::SingleGame && !MyFramework::Scenes::Loading() &&
                player.Find("Monstr") != nullptr)
                return true;
            player.Frames(1);
        }
        return false;
    }

    /// From the welcome scene into the pond by its button, and a moment to look around.
    void EnterPond() {
        player.Seconds(1.0);
        // After a level-up the welcome scene first shows the parts the creature has unlocked.
        if (engine::Object* notice = player.Find("NewParts"); notice && notice->ActiveInHierarchy()) {
            player.Screenshot("journey-pond-new-parts-notice-1280x720");
            ASSERT_TRUE(player.Tap("NewParts/Close"));
            player.Seconds(0.5);
        }
        ASSERT_TRUE(player.Tap("PlayButton"));
        ASSERT_TRUE(WaitForPond(10.0)) << "the pond opens";
        player.Seconds(1.0);
        ASSERT_NE(Creature(), nullptr);
    }

    Specifications* Creature() {
        engine::Object* monstr = player.Find("Monstr");
        return monstr ? monstr->GetComponent<Specifications>().TryGet() : nullptr;
    }
    glm::vec2 CreatureAt() { return glm::vec2(player.Find("Monstr")->transform.Position()); }

    /// How a player heads for a point with the arrow keys: diagonally until it is level with the
    /// point on one axis, then straight along the other, so the eight ways of the keys still meet
    /// it head on.
    static glm::vec2 KeysTowards(glm::vec2 towards) {
        constexpr float kLevel = 0.4f;  // world units: about the mouth's reach
        auto way = [](float d) { return std::abs(d) < kLevel ? 0.0f : (d > 0.0f ? 1.0f : -1.0f); };
        return {way(towards.x), way(towards.y)};
    }

    /// How a player chases something that moves with the arrow keys: the eight ways of the keys,
    /// holding the way pressed until the chased drifts more than about a third of a right angle
    /// off it, as fingers do not jump between keys every moment; close by, the nearest way at
    /// every moment, to keep the mouth on it.
    glm::vec2 KeysChasing(glm::vec2 towards) {
        constexpr float kHoldWithin = 0.82f;  // the cosine of about 35 degrees
        constexpr float kClose = 5.0f;        // world units: a few body lengths
        const float length = glm::length(towards);
        if (length < 1e-3f) return held_;
        const glm::vec2 way = towards / length;
        if (length > kClose && held_ != glm::vec2(0.0f) && glm::dot(glm::normalize(held_), way) > kHoldWithin) return held_;
        const float octant = std::round(std::atan2(way.y, way.x) / glm::radians(45.0f));
        const float angle = octant * glm::radians(45.0f);
        auto key = [](float v) { return std::abs(v) < 0.3f ? 0.0f : (v > 0.0f ? 1.0f : -1.0f); };
        held_ = {key(std::cos(angle)), key(std::sin(angle))};
        return held_;
    }

    /// Where the creature heads (its y axis in the plane).
    glm::vec2 Heading() {
        const float angle = glm::radians(player.Find("Monstr")->transform.LocalEulerAngles().z);
        return {-std::sin(angle), std::cos(angle)};
    }

    /// Steers by the arrow keys towards what `target` names each frame until `done` holds, at
    /// most `seconds`. Wedged against a creature, it swims on the way it faces for a second and
    /// gives up that target, as a player would swim round. `target` gets the targets given up.
    bool SwimUntil(const std::function<std::optional<glm::vec2>(const std::vector<glm::vec2>&)>& target,
                   const std::function<bool()>& done, double seconds) {
        constexpr int kProgressFrames = 120;
        constexpr float kProgress = 0.3f;  // world units every two seconds, at the least
        std::vector<glm::vec2> givenUp;
        glm::vec2 lastAt = CreatureAt();
        int escape = 0;
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (done()) {
                player.SteerKeys({0.0f, 0.0f});
                return true;
            }
            const std::optional<glm::vec2> goal = target(givenUp);
            if (escape > 0) {
                --escape;
                player.SteerKeys(Heading());
            } else {
                player.SteerKeys(goal ? KeysTowards(*goal - CreatureAt()) : glm::vec2(0.0f));
            }
            if (frame % kProgressFrames == kProgressFrames - 1) {
                if (goal && escape == 0 && glm::distance(CreatureAt(), lastAt) < kProgress) {
                    givenUp.push_back(*goal);
                    escape = int(Player::kFramesPerSecond);
                }
                lastAt = CreatureAt();
            }
            player.Frames(1);
        }
        player.SteerKeys({0.0f, 0.0f});
        return done();
    }

    /// Swims to the nearest food of a kind until `done` holds, choosing the next item whenever
    /// the one swum to is taken; at most `seconds`.
    template <class Food>
    bool SwimToFoodUntil(const std::function<bool()>& done, double seconds) {
        auto nearest = [this](const std::vector<glm::vec2>& givenUp) -> std::optional<glm::vec2> {
            std::optional<glm::vec2> best;
            for (Food* food : player.Shown<Food>()) {
                const glm::vec2 at(food->GetObject().transform.Position());
                if (food->use || std::ranges::any_of(givenUp, [&](glm::vec2 g) { return glm::distance(g, at) < 0.5f; })) continue;
                if (!best || glm::distance(at, CreatureAt()) < glm::distance(*best, CreatureAt())) best = at;
            }
            return best;
        };
        return SwimUntil(nearest, done, seconds);
    }

    /// Eats one item of a kind; true once the creature's DNA grew.
    template <class Food>
    bool EatOne(double seconds) {
        const std::int32_t before = Creature()->dnk;
        return SwimToFoodUntil<Food>([&] { return Creature()->dnk > before; }, seconds);
    }

    /// The key screenshots are looked at on three screens.
    void ScreenshotEverywhere(const std::string& name) {
        player.Screenshot(name + "-1280x720");
        for (ScreenSize size : kOtherScreens) {
            player.Resize(size);
            player.Frames(2);
            player.Screenshot(name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        }
        player.Resize({1280, 720});
        player.Frames(2);
    }

    float ExperienceShown() { return player.Find("ExpH")->GetComponent<engine::ui::Image>()->fillAmount; }
    float HealthShown() { return player.Find("ImHp")->GetComponent<engine::ui::Image>()->fillAmount; }

    /// The nearest living mob on show that `wanted` accepts, or none.
    engine::Ref<Specifications> NearestMob(const std::function<bool(const Specifications&)>& wanted) {
        engine::Ref<Specifications> best;
        float bestDistance = 0.0f;
        for (Specifications* mob : player.Shown<Specifications>()) {
            const bool swimsAsAMob = static_cast<bool>(mob->GetObject().GetComponent<vantrel::BotMove>());
            if (mob->isMonstr || !swimsAsAMob || mob->isDead() || !wanted(*mob)) continue;
            const float distance = glm::distance(glm::vec2(mob->GetObject().transform.Position()), CreatureAt());
            if (!best || distance < bestDistance) {
                best = engine::Ref<Specifications>(mob);
                bestDistance = distance;
            }
        }
        return best;
    }

    /// Steers by the arrow keys into the nearest mob that `wanted` accepts, straight at it each
    /// frame, until `done` holds; a mob that swims out of the pond gives way to the next nearest.
    /// While the pond opens anew (a death after a level) it waits for it. At most `seconds`; the
    /// mob swum at last is kept in `target`.
    bool SwimIntoMobUntil(const std::function<bool(const Specifications&)>& wanted, const std::function<bool()>& done,
                          double seconds, engine::Ref<Specifications>& target) {
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (Creature() != nullptr && done()) {
                player.SteerKeys({0.0f, 0.0f});
                return true;
            }
            if (Creature() == nullptr || MyFramework::Scenes::Loading()) {
                player.SteerKeys({0.0f, 0.0f});
                player.Frames(1);
                continue;
            }
            const Specifications* mob = target.TryGet();
            if (!mob || !mob->GetObject().ActiveInHierarchy() || mob->isDead()) target = NearestMob(wanted);
            if (const Specifications* chased = target.TryGet())
                player.SteerKeys(KeysChasing(glm::vec2(chased->GetObject().transform.Position()) - CreatureAt()));
            else player.SteerKeys({0.0f, 0.0f});
            player.Frames(1);
        }
        player.SteerKeys({0.0f, 0.0f});
        return done();
    }

    /// The blood left in the water within `radius` of `at`: the copies of the blood effect that
    /// hang in the pond on their own.
    int BloodNear(glm::vec2 at, float radius) {
        int count = 0;
        for (vantrel::BloodContrl* blood : player.Shown<vantrel::BloodContrl>()) {
            const engine::Object& object = blood->GetObject();
            if (object.Parent() == nullptr && glm::distance(glm::vec2(object.transform.Position()), at) < radius) ++count;
        }
        return count;
    }

    /// How much meat the player's creature has eaten, as its carnivore achievement counts it.
    static std::int32_t MeatMeals() { return vantrel::Statistic::levelPlotoyad * 100000 + vantrel::Statistic::plotoyad; }

    /// The pieces of meat on show within `radius` of `at`, taken or not.
    std::vector<engine::Ref<vantrel::Myaso>> MeatNear(glm::vec2 at, float radius) {
        std::vector<engine::Ref<vantrel::Myaso>> near;
        for (vantrel::Myaso* meat : player.Shown<vantrel::Myaso>())
            if (glm::distance(glm::vec2(meat->GetObject().transform.Position()), at) < radius) near.emplace_back(meat);
        return near;
    }

    Player player;
    /// The arrow keys held while chasing.
    glm::vec2 held_{0.0f};
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(PondJourney, ThePlayButtonOpensThePondWithTheCreatureAndItsDisplays) {
    player.Seconds(1.0);
    player.Screenshot("journey-pond-welcome");
    ASSERT_TRUE(player.Tap("PlayButton"));
    ASSERT_TRUE(WaitForPond(10.0)) << "the pond opens";
    player.Seconds(1.0);
    for (const char* name : {"Monstr", "Ground", "Cursor", "ImHp", "ExpH", "DNK", "LevelT"})
        EXPECT_NE(player.Find(name), nullptr) << name;
    for (std::string_view button : vantrel::content::kAbilityButtons) EXPECT_NE(player.Find(button), nullptr) << button;
    EXPECT_FALSE(player.Shown<vantrel::Trava>().empty()) << "grass to eat";
    ScreenshotEverywhere("journey-pond-opened");
}

TEST_F(PondJourney, SwimmingToGrassAndMeatFillsTheExperienceBarAndShowsTheGain) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    const std::int32_t dnaBefore = Creature()->dnk;
    ASSERT_TRUE(EatOne<vantrel::Trava>(30.0)) << "the keys steer the creature to grass and it eats";
    EXPECT_GT(Creature()->exp, 0);
    EXPECT_NEAR(ExperienceShown(), float(Creature()->exp) / float(Creature()->expCell), 1e-4f);
    EXPECT_GT(ExperienceShown(), 0.0f);
    const std::int32_t grassGain = Creature()->dnk - dnaBefore;
    EXPECT_EQ(player.Text("DNK"), std::to_string(Creature()->dnk));
    engine::Object* gain = player.Find("AddDnkText");
    ASSERT_NE(gain, nullptr);
    auto* number = gain->GetComponent<vantrel::AddDnkText>()->dna.TryGet();
    ASSERT_NE(number, nullptr);
    EXPECT_EQ(number->GetText(), "+" + std::to_string(grassGain));
    EXPECT_GT(number->colour.a, 0.5f) << "the gain shows over the creature";
    ScreenshotEverywhere("journey-pond-ate-grass");

    const float shownBefore = ExperienceShown();
    const std::int32_t levelBefore = Creature()->level;
    ASSERT_TRUE(EatOne<vantrel::Myaso>(40.0)) << "and to meat";
    if (Creature()->level == levelBefore) {
        EXPECT_GT(ExperienceShown(), shownBefore);
    }
    EXPECT_GT(Creature()->dnk - dnaBefore, grassGain);
    player.Frames(3);
    player.Screenshot("journey-pond-ate-meat-1280x720");
}

TEST_F(PondJourney, EnoughFoodBringsALevelWithItsPopUpAndTheCreatureGrows) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    const float sizeBefore = player.Find("Monstr")->transform.LocalScale().x;
    ASSERT_EQ(Creature()->level, 1);
    ASSERT_TRUE(SwimToFoodUntil<vantrel::Trava>([&] { return Creature()->level >= 2; }, 120.0))
        << "a level from grass, at " << Creature()->exp << " of " << Creature()->expCell;
    EXPECT_EQ(player.Text("LevelT"), "2");
    player.Seconds(0.5);
    engine::Object* popup = player.Find("NewLevel");
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->ActiveInHierarchy()) << "the pop-up announces the level";
    EXPECT_FALSE(player.Text("NewLevelText").empty());
    ScreenshotEverywhere("journey-pond-new-level");
    // Watched as it grows: the pond's hunters may end the creature soon after.
    EXPECT_TRUE(player.Until([&] { return player.Find("Monstr")->transform.LocalScale().x > sizeBefore * 1.3f; }, 3.0))
        << "the creature grows with its level";
    player.Screenshot("journey-pond-grown-1280x720");
}

TEST_F(PondJourney, SteeredIntoAWeakerMobTheJawBitesItToDeathAndItsMeatIsEaten) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    // The pond's prey: a grazer at no higher level than the player's, which neither hunts nor
    // fights back.
    auto weaker = [&](const Specifications& mob) {
        const auto* swimmer = mob.GetObject().GetComponent<vantrel::BotMove>().TryGet();
        return mob.level <= Creature()->level && swimmer && !swimmer->hishnik && !swimmer->sdacha;
    };
    ASSERT_TRUE(NearestMob(weaker)) << "weaker mobs swim in the pond";
    // The pond's hunters may end the creature in the seconds after its kill (and a death after a
    // level opens the pond anew): then it hunts again, as a player would.
    auto alive = [&] { return Creature() != nullptr && Creature()->isAlive() && !MyFramework::Scenes::Loading(); };
    constexpr int kHunts = 3;
    for (int hunt = 1;; ++hunt) {
        ASSERT_LE(hunt, kHunts) << "the creature lives through the seconds after one of its kills";
        engine::Ref<Specifications> prey;
        // Another creature may finish the one swum at: the player's bite must be the end of it.
        auto bittenToDeath = [&] { return prey && prey->isDead() && prey->attaker.TryGet() == Creature(); };
        ASSERT_TRUE(SwimIntoMobUntil(weaker, bittenToDeath, 360.0, prey))
            << "the keys steer the jaw into a weaker mob until it dies";
        const glm::vec2 diedAt(prey->GetObject().transform.Position());
        const std::int32_t preyLevel = prey->level;
        std::vector<engine::Ref<vantrel::Myaso>> meatBefore = MeatNear(diedAt, 10.0f);
        const std::int32_t mealsAtDeath = MeatMeals();
        const std::int32_t dnaAtDeath = Creature()->dnk;
        player.Frames(8);
        if (!alive()) continue;
        EXPECT_GE(BloodNear(diedAt, 2.0f), 1) << "it bleeds where it dies";
        player.Screenshot("journey-pond-prey-bitten-to-death-1280x720");

        // A second after its death it leaves the pond, and its meat lies where its body drifted
        // to: the pieces are gathered as they appear, since the jaw beside them may take one at
        // once. A piece that lay there before and was taken since may come back as one of them.
        std::vector<engine::Ref<vantrel::Myaso>> meat;
        // The spawner may send the same mob out again from its pool later (or, after a level,
        // the pond's old mobs go for good): leaving once is enough.
        bool left = false;
        glm::vec2 bodyAt = diedAt;
        for (int frame = 0; frame < 3 * 60 && alive(); ++frame) {
            left = left || !prey || !prey->GetObject().ActiveInHierarchy();
            if (!left) bodyAt = glm::vec2(prey->GetObject().transform.Position());
            std::erase_if(meatBefore, [](const engine::Ref<vantrel::Myaso>& piece) {
                return !piece || piece->use || !piece->GetObject().ActiveInHierarchy();
            });
            const std::size_t seen = meat.size();
            for (const engine::Ref<vantrel::Myaso>& piece : MeatNear(bodyAt, 3.0f))
                if (piece->level == preyLevel && std::ranges::find(meatBefore, piece) == meatBefore.end() &&
                    std::ranges::find(meat, piece) == meat.end())
                    meat.push_back(piece);
            if (seen == 0 && !meat.empty()) ScreenshotEverywhere("journey-pond-prey-left-meat");
            player.Frames(1);
        }
        if (!alive()) continue;
        EXPECT_TRUE(left) << "the dead mob left the pond";
        ASSERT_EQ(meat.size(), 3u) << "three pieces of its meat lie where its body was";

        // And the meat is the player's to eat: the jaw beside it may take it at once, or the keys
        // steer it to a piece that is left.
        auto nextPiece = [&](const std::vector<glm::vec2>&) -> std::optional<glm::vec2> {
            for (const auto& piece : meat)
                if (const vantrel::Myaso* m = piece.TryGet(); m && m->GetObject().ActiveInHierarchy() && !m->use)
                    return glm::vec2(m->GetObject().transform.Position());
            return std::nullopt;
        };
        auto taken = [&] {
            return std::ranges::count_if(meat, [](const engine::Ref<vantrel::Myaso>& piece) {
                const vantrel::Myaso* m = piece.TryGet();
                return !m || m->use || !m->GetObject().ActiveInHierarchy();
            });
        };
        auto ateOne = [&] { return !alive() || (MeatMeals() > mealsAtDeath && Creature()->dnk > dnaAtDeath && taken() > 0); };
        const bool ate = SwimUntil(nextPiece, ateOne, 30.0);
        if (!alive()) continue;
        ASSERT_TRUE(ate) << "the creature eats the meat of its prey";
        break;
    }
    player.Frames(3);
    player.Screenshot("journey-pond-ate-prey-meat-1280x720");
}

TEST_F(PondJourney, KilledByAStrongerMobItBleedsFadesAndComesBackFarAwayAtFullHealth) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    const std::int32_t level = Creature()->level;
    auto stronger = [&](const Specifications& mob) { return mob.level >= level + 2; };
    ASSERT_TRUE(NearestMob(stronger)) << "mobs two levels above the player's swim in the pond";

    engine::Ref<Specifications> killer;
    ASSERT_TRUE(SwimIntoMobUntil(
        stronger, [&] { return Creature()->isDead(); }, 120.0, killer))
        << "steered into a stronger mob, the creature is killed";
    // Eating on the way may have brought a level: a death then opens the pond anew, which is
    // not this journey.
    ASSERT_EQ(Creature()->level, Creature()->levelSingl0) << "the creature died at the level its pond opened at";
    const glm::vec2 diedAt = CreatureAt();
    EXPECT_EQ(HealthShown(), 0.0f) << "the health bar is empty";
    player.Frames(8);
    EXPECT_GE(BloodNear(diedAt, 2.0f), 1) << "it bleeds where it dies";
    const vantrel::ChangeMaterialScene* body = Creature()->mainChangeMaterial.TryGet();
    ASSERT_NE(body, nullptr);
    EXPECT_TRUE(body->alpha && body->Enabled()) << "the body fades";
    const vantrel::ChangeMaterial* look = body->Record();
    ASSERT_NE(look, nullptr);
    EXPECT_LT(look->currentAlpha, 1.0f);
    EXPECT_GT(look->currentAlpha, 0.0f) << "part way through its fade";
    ScreenshotEverywhere("journey-pond-killed");

    for (int frame = 0; frame < 3 * 60 && Creature()->isDead(); ++frame) player.Frames(1);
    ASSERT_TRUE(Creature()->isAlive()) << "it comes back";
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), Scene::SingleGame);
    const glm::vec2 away = CreatureAt() - diedAt;
    EXPECT_GE(std::abs(away.x), 50.0f) << "far from where it died";
    EXPECT_GE(std::abs(away.y), 50.0f);
    EXPECT_EQ(Creature()->hp, Creature()->maxHp) << "at full health";
    EXPECT_EQ(Creature()->level, level) << "and at its level";
    // The view glides over to where it came back.
    player.Seconds(2.0);
    EXPECT_LT(glm::distance(glm::vec2(engine::Camera::Main()->GetObject().transform.Position()), CreatureAt()), 3.0f);
    EXPECT_EQ(HealthShown(), 1.0f);
    EXPECT_FALSE(body->alpha) << "the fade ended";
    ScreenshotEverywhere("journey-pond-respawned");

    // It comes back whole: every weapon fires again from its key.
    for (const auto& [key, button] : {std::pair{SDLK_1, 0}, {SDLK_3, 1}, {SDLK_2, 2}, {SDLK_4, 3}}) {
        SCOPED_TRACE(button);
        auto& fill = *player.Find(std::string(vantrel::content::kAbilityButtons[std::size_t(button)]) + "/Fill")
                          ->GetComponent<engine::ui::Image>();
        for (int frame = 0; frame < 10 * 60 && fill.fillAmount < 1.0f; ++frame) player.Frames(1);
        ASSERT_EQ(fill.fillAmount, 1.0f) << "ready to fire";
        player.PressKey(key);
        player.Frames(2);
        EXPECT_LT(fill.fillAmount, 0.1f) << "it fired after the creature came back";
    }
}

TEST_F(PondJourney, KilledAfterALevelTheCreatureComesBackInAPondOpenedAnewAtThatLevel) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    ASSERT_TRUE(SwimToFoodUntil<vantrel::Trava>([&] { return Creature()->level >= 2; }, 120.0)) << "a level from grass";
    const std::int32_t level = Creature()->level;
    auto stronger = [&](const Specifications& mob) { return mob.level > level; };
    engine::Ref<Specifications> killer;
    ASSERT_TRUE(SwimIntoMobUntil(
        stronger, [&] { return Creature()->isDead(); }, 120.0, killer))
        << "killed by a stronger mob";
    const engine::Object* before = player.Find("Monstr");
    // Its level changed since the pond opened: the pond opens again, scaled for the new level.
    for (int frame = 0; frame < 10 * 60 && player.Find("Monstr") == before; ++frame) player.Frames(1);
    ASSERT_TRUE(WaitForPond(10.0)) << "the pond opens anew";
    player.Seconds(1.0);
    ASSERT_NE(Creature(), nullptr);
    EXPECT_EQ(Creature()->level, level) << "the level is kept";
    EXPECT_EQ(Creature()->levelSingl0, level) << "and the new pond is set up for it";
    EXPECT_TRUE(Creature()->isAlive());
    EXPECT_EQ(Creature()->hp, Creature()->maxHp) << "at full health";
    EXPECT_EQ(player.Text("LevelT"), std::to_string(level));
    player.Screenshot("journey-pond-reopened-after-death-1280x720");
}

/// Each ability's pad button and its default key, and its HUD button.
struct Ability {
    const char* name;
    SDL_Keycode key;
    std::string_view button;
};
// Pad A dart, X discharge, B spike, Y poison; the keys 1 to 4 are the bindings of A, B, X and Y.
constexpr Ability kAbilities[] = {{"dart", SDLK_1, vantrel::content::kAbilityButtons[0]},
                                  {"discharge", SDLK_3, vantrel::content::kAbilityButtons[1]},
                                  {"spike", SDLK_2, vantrel::content::kAbilityButtons[2]},
                                  {"poison", SDLK_4, vantrel::content::kAbilityButtons[3]}};

TEST_F(PondJourney, EachAbilityFiresFromItsKeyAndFromItsButtonAndItsFillRestartsEachTime) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    player.Seconds(6.0);  // longer than any reload
    for (const Ability& ability : kAbilities) {
        SCOPED_TRACE(ability.name);
        engine::Object* button = player.Find(ability.button);
        ASSERT_NE(button, nullptr);
        ASSERT_TRUE(button->ActiveInHierarchy()) << "the creature carries the weapon, so its button shows";
        engine::Object* fillObject = player.Find(std::string(ability.button) + "/Fill");
        ASSERT_NE(fillObject, nullptr);
        auto& fill = *fillObject->GetComponent<engine::ui::Image>();
        // The pond's hunters may catch the creature meanwhile: a player who dies comes back and
        // goes on, so the journey waits for a living creature whose weapon is ready.
        // A creature that came back elsewhere is waited for until the view has glided over to it,
        // so the shots show the weapon at work.
        auto inView = [&] {
            return glm::distance(glm::vec2(engine::Camera::Main()->GetObject().transform.Position()), CreatureAt()) < 3.0f;
        };
        auto ready = [&] { return fill.fillAmount >= 1.0f && Creature() && Creature()->isAlive() && inView(); };
        auto waitReady = [&] {
            for (int frame = 0; frame < 30 * 60 && !ready(); ++frame) player.Frames(1);
            return ready();
        };
        ASSERT_TRUE(waitReady()) << "ready to fire";

        player.PressKey(ability.key);
        player.Frames(2);
        EXPECT_LT(fill.fillAmount, 0.1f) << "the key fired it: the fill starts again";
        player.Frames(6);
        player.Screenshot("journey-pond-" + std::string(ability.name) + "-key-1280x720");
        player.Seconds(1.5);
        EXPECT_GT(fill.fillAmount, 0.1f);
        EXPECT_LT(fill.fillAmount, 1.0f) << "the fill sweeps round while it reloads";

        ASSERT_TRUE(waitReady());
        ASSERT_TRUE(player.Tap(ability.button));
        player.Frames(2);
        EXPECT_LT(fill.fillAmount, 0.1f) << "the button fired it: the fill starts again";
        player.Frames(4);
        player.Screenshot("journey-pond-" + std::string(ability.name) + "-button-1280x720");
    }
    ScreenshotEverywhere("journey-pond-abilities-reloading");
}

// A restart is a new run of the game: each half below runs in a process of its own, on one data
// folder, started by the journey after them. They do not run alone.

TEST_F(PondJourney, DISABLED_RestartFirstRunGrowsALevelAndQuits) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    ASSERT_TRUE(SwimToFoodUntil<vantrel::Trava>([&] { return Creature()->level >= 2; }, 120.0)) << "a level from grass";
    player.Seconds(3.0);
    std::printf("dna %d\n", Creature()->dnk);
}

TEST_F(PondJourney, DISABLED_RestartSecondRunComesBackAtThatLevel) {
    ASSERT_NO_FATAL_FAILURE(EnterPond());
    EXPECT_EQ(Creature()->level, 2);
    EXPECT_EQ(player.Text("LevelT"), "2");
    std::printf("dna %d\n", Creature()->dnk);
    player.Screenshot("journey-pond-after-restart-1280x720");
}

/// Runs one half of the restart journey in a new process of this program; its output and
/// whether it passed.
std::pair<std::string, bool> RunHalf(std::string_view test, const std::filesystem::path& data) {
    const std::string command = "VANTREL_JOURNEY_DATA='" + data.string() + "' '" +
                                std::filesystem::read_symlink("/proc/self/exe").string() + "' --gtest_also_run_disabled_tests" +
                                " --gtest_filter='PondJourney." + std::string(test) + "' 2>&1";
    std::string output;
    FILE* run = ::popen(command.c_str(), "r");
    if (run == nullptr) return {"cannot start", false};
    char chunk[4096];
    while (std::fgets(chunk, sizeof chunk, run) != nullptr) output += chunk;
    return {output, ::pclose(run) == 0};
}

/// The DNA a half printed.
std::string DnaOf(const std::string& output) {
    const auto at = output.find("\ndna ");
    return at == std::string::npos ? "" : output.substr(at + 5, output.find('\n', at + 5) - at - 5);
}

TEST(PondRestart, TheLevelAndTheDnaSurviveARestartOfTheGame) {
    const auto data = std::filesystem::temp_directory_path() / ("vantrel-journey-restart-" + std::to_string(::getpid()));
    std::filesystem::remove_all(data);
    const auto [first, firstPassed] = RunHalf("DISABLED_RestartFirstRunGrowsALevelAndQuits", data);
    ASSERT_TRUE(firstPassed) << first;
    const auto [second, secondPassed] = RunHalf("DISABLED_RestartSecondRunComesBackAtThatLevel", data);
    EXPECT_TRUE(secondPassed) << second;
    EXPECT_FALSE(DnaOf(first).empty()) << first;
    EXPECT_EQ(DnaOf(second), DnaOf(first)) << "the DNA gained before the restart is kept";
    std::filesystem::remove_all(data);
}

}  // namespace
}  // namespace journeys
