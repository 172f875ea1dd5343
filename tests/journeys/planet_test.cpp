// A planet as a player plays it: the planet opens with its creature, picture and editor button;
// the control chosen on the first visit steers (here the stick, by a finger); the creature eats
// grass; the editor button offers the DNA bonus, the video is watched to its end, and the bonus
// is booked on the planet's creature as the editor opens. Every outcome comes from input. The
// first new level on a visit offers the universe while the game waits; Escape swims on.
#include "content/scenes/editor_scene.h"
#include "content/scenes/planet_scene.h"
#include "content/ui/tips_and_training.h"
#include "creature/combat/specifications.h"
#include "creature/scene/creature_photo.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/input/control_settings.h"
#include "framework/scenes/scenes.h"
#include "journeys/local_ads.h"
#include "journeys/player.h"
#include "platform/services/local_ads_service.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "ui/screens/pause.h"
#include "ui/services/consent_dialog.h"
#include "world/food/food.h"
#include "world/spawn/respaun.h"

#include <glm/geometric.hpp>

#include <atomic>
#include <chrono>
#include <optional>
#include <string>
#include <thread>

namespace journeys {
namespace {

using MyFramework::MediationAdsView;
using MyFramework::Scene;
using vantrel::Specifications;

constexpr std::int32_t kPlanet = 12;
constexpr int64_t kClipMs = 2000;

class PlanetJourney : public testing::Test {
protected:
    void SetUp() override {
        service = InstallLocalAds(kClipMs, [this] { return adsClock.load(); });
        vantrel::Respaun::dnk0 = 0;
        vantrel::MyGDPR::SetStatus(true);  // this player has answered the consent question
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPlanetScene);
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        vantrel::content::PlayPlanet(kPlanet);
        // The tutorial's slides have their own journey; this player has seen them.
        MyFramework::MyPlayerPrefs::SetBool(vantrel::content::kPlanetTrainingSave, true);
        // The corner picture is drawn by a renderer of the test's, as the window's draws it in play.
        renderer = std::make_unique<engine::Renderer>();
        vantrel::InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(*renderer, width, height, float(player.Runtime().Time().Time()));
        });
        player.Start(int(Scene::SingleGame));
        player.DrawEveryFrame(true);            // creatures and food act on what the camera sees
        MyFramework::AdsManager::HideBunner();  // the first call on the ads starts the service
        ASSERT_TRUE(FramesUntil([] { return MediationAdsView::status == MediationAdsView::Status::Ready; }));
    }
    void TearDown() override {
        vantrel::InstallPictureShooter(nullptr);
        MyFramework::Scenes::Reset();
        MediationAdsView::ResetForTests();
    }

    /// Plays frames until `done` holds, giving the ads thread a moment between frames; false
    /// after `seconds` of game time.
    template <class Condition>
    bool FramesUntil(Condition done, double seconds = 10.0) {
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (done()) return true;
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        return done();
    }

    Specifications* Creature() {
        engine::Object* monstr = player.Find("Monstr");
        return monstr ? monstr->GetComponent<Specifications>().TryGet() : nullptr;
    }
    glm::vec2 CreatureAt() { return glm::vec2(player.Find("Monstr")->transform.Position()); }

    /// The nearest grass not being eaten.
    std::optional<glm::vec2> NearestGrass() {
        std::optional<glm::vec2> best;
        for (vantrel::Trava* grass : player.Shown<vantrel::Trava>()) {
            const glm::vec2 at(grass->GetObject().transform.Position());
            if (grass->use) continue;
            if (!best || glm::distance(at, CreatureAt()) < glm::distance(*best, CreatureAt())) best = at;
        }
        return best;
    }

    /// Holds a finger on the water and leans it toward the nearest grass, as a player steers
    /// the stick, until the creature's DNA has grown by `dna`; at most `seconds`.
    bool EatByStick(std::int32_t dna, double seconds) {
        const std::int32_t before = Creature()->dnk;
        const glm::vec2 centre(player.Size().width * 0.35f, player.Size().height * 0.35f);
        const float reach = float(player.Size().height) * 80.0f / 600.0f;
        player.PointerDown(centre, true);
        player.Frames(1);
        bool ate = false;
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (Creature()->dnk - before >= dna) {
                ate = true;
                break;
            }
            glm::vec2 lean(0.0f);
            if (std::optional<glm::vec2> grass = NearestGrass()) {
                const glm::vec2 way = *grass - CreatureAt();
                if (glm::length(way) > 1e-3f) lean = glm::normalize(way) * reach;
            }
            player.PointerMove(centre + lean, true);
            player.Frames(1);
        }
        player.PointerUp(centre, true);
        player.Frames(1);
        return ate;
    }

    /// Moves the video on by `ms` and shows the frames of that time.
    void Watch(int64_t ms) {
        const int frames = int(ms * 60 / 1000);
        const int64_t from = adsClock;
        for (int i = 1; i <= frames; ++i) {
            adsClock = from + ms * i / frames;
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
    std::atomic<int64_t> adsClock{0};
    std::shared_ptr<platform::LocalAdsService> service;
    std::unique_ptr<engine::Renderer> renderer;
};

TEST_F(PlanetJourney, ThePlayerSteersByTheChosenStickEatsAndTakesTheBonusToTheEditor) {
    ASSERT_TRUE(FramesUntil([&] { return Creature() != nullptr; }));
    player.Seconds(1.0);
    for (const char* name : {"Monstr", "Ground", "PlaneMove", "Resp", "ImHp", "ExpH", "DNK", "LevelT", "EditorButton"})
        EXPECT_NE(player.Find(name), nullptr) << name;
    EXPECT_TRUE(FramesUntil([&] { return player.Find("im") && player.Find("im")->ActiveInHierarchy(); }, 3.0))
        << "the creature's picture shows in the corner";
    // The spawner alone fills the water, each kind up to its maximum.
    ASSERT_TRUE(vantrel::Respaun::resp);
    const std::size_t grass = player.Shown<vantrel::Trava>().size();
    EXPECT_GT(grass, 0u);
    EXPECT_LE(grass, std::size_t(vantrel::Respaun::resp->maxTrav));

    // The first visit asks for the control; the stick is chosen and steers from then on.
    ASSERT_TRUE(player.Tap("Joystick"));
    player.Frames(2);
    EXPECT_TRUE(MyFramework::ControlSettings::JoyContrl);
    player.Screenshot("journey-planet-opened-1280x720");

    ASSERT_TRUE(EatByStick(2, 60.0)) << "the stick steers the creature to grass and it eats";
    for (ScreenSize size : {ScreenSize{1280, 720}, ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        player.Frames(2);
        player.Screenshot("journey-planet-play-" + std::to_string(size.width) + "x" + std::to_string(size.height));
    }
    player.Resize({1280, 720});
    player.Frames(2);

    // Leaving: the editor loads behind the loading screen and the bonus is offered over it,
    // for the DNA earned until the creature leaves the water.
    const std::int32_t atStart = vantrel::Respaun::dnk0;
    ASSERT_GE(atStart, 1);
    ASSERT_TRUE(player.Tap("EditorButton"));
    ASSERT_TRUE(FramesUntil([&] { return player.Find("bunusButt") && player.Find("bunusButt")->ActiveInHierarchy(); }))
        << "the bonus is offered";
    const std::int32_t dna = vantrel::SavesManager::GetDNKStatistic(kPlanet);
    const std::int32_t bonus = vantrel::Respaun::BonusFor(dna - atStart);
    ASSERT_GE(bonus, 5);
    EXPECT_NE(player.Text("DnkBonus").find(std::to_string(bonus)), std::string::npos) << player.Text("DnkBonus");
    player.Screenshot("journey-planet-bonus-offer-1280x720");

    ASSERT_TRUE(player.Tap("WatchButton"));
    ASSERT_TRUE(FramesUntil([&] { return player.VisibleCount("RewardedVideo") == 1; })) << "the video plays";
    Watch(kClipMs + 200);
    ASSERT_TRUE(FramesUntil([&] {
        return MyFramework::Scenes::SceneNow() == Scene::Redactor && !MyFramework::Scenes::Loading();
    })) << "the editor opens";
    EXPECT_EQ(vantrel::SavesManager::GetDNKStatistic(kPlanet), dna + bonus) << "the bonus is booked";
    EXPECT_EQ(vantrel::Respaun::dnk0, 0);
    EXPECT_EQ(player.Find("bunusButt"), nullptr);
    player.Seconds(1.0);
    player.Screenshot("journey-planet-editor-1280x720");
}

TEST_F(PlanetJourney, TheStatisticsSlideInOnTheirButtonAndOutAtATapOnTheWater) {
    ASSERT_TRUE(FramesUntil([&] { return Creature() != nullptr; }));
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("Joystick"));
    player.Frames(2);
    auto slid = [&] { return player.Find("Stats")->GetComponent<engine::ui::RectTransform>()->anchoredPosition.y; };
    EXPECT_FLOAT_EQ(slid(), 600.0f) << "the panel waits above the screen";

    ASSERT_TRUE(player.Tap("StatsButton"));
    player.Seconds(4.0);
    EXPECT_LT(slid(), 2.0f) << "in";
    EXPECT_EQ(player.Text("Stats/StatsPanel/Row0/Value"), std::to_string(vantrel::SavesManager::GetLevel(kPlanet)));
    EXPECT_EQ(player.Text("Stats/StatsPanel/Row1/Value"), std::to_string(vantrel::SavesManager::GetDNKStatistic(kPlanet)));
    ExpectTextsFit(player, "Stats", Texts::All);
    player.Screenshot("planet-statistics-en-1280x720");
    // A tap on the panel itself keeps it.
    ASSERT_TRUE(player.Tap("Stats/StatsPanel"));
    player.Seconds(1.0);
    EXPECT_LT(slid(), 2.0f);

    // A tap on the water sends it back up.
    player.PointerDown({820.0f, 200.0f}, false);
    player.Frames(2);
    player.PointerUp({820.0f, 200.0f}, false);
    player.Seconds(4.0);
    EXPECT_GT(slid(), 598.0f) << "out";

    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        player.Start(int(Scene::SingleGame));
        ASSERT_TRUE(FramesUntil([&] { return player.Find("StatsButton") != nullptr; }));
        player.Seconds(0.5);
        ASSERT_TRUE(player.Tap("StatsButton"));
        player.Seconds(4.0);
        ExpectTextsFit(player, "Stats", Texts::All);
        ExpectTextsFit(player, "StatsButton", Texts::All);
        if (std::string(language) == "de") {
            player.Screenshot("planet-statistics-de-1280x720");
            player.Resize({1024, 768});
            player.Frames(2);
            ExpectTextsFit(player, "Stats", Texts::All);
            player.Screenshot("planet-statistics-de-1024x768");
            player.Resize({1280, 720});
        }
    }
}

TEST_F(PlanetJourney, TheFirstNewLevelOffersTheUniverseAndEscapeSwimsOn) {
    ASSERT_TRUE(FramesUntil([&] { return Creature() != nullptr; }));
    player.Seconds(1.0);
    ASSERT_TRUE(player.Tap("Joystick"));
    player.Frames(2);
    // A creature a bite short of its next level: the next grass it eats levels it up.
    Specifications& creature = *Creature();
    const std::int32_t level = creature.level;
    creature.exp = creature.expCell;
    ASSERT_TRUE(EatByStick(1, 60.0));
    ASSERT_EQ(creature.level, level + 1);
    ASSERT_TRUE(FramesUntil([&] { return player.VisibleCount("Perst") == 1; }, 2.0)) << "the prompt shows";
    EXPECT_EQ(player.Runtime().Time().TimeScale(), 0.0) << "the game waits for the answer";
    EXPECT_TRUE(player.VisiblePoint("Go")) << "the universe is one tap away";
    player.Seconds(0.5);
    player.Screenshot("journey-planet-new-level-prompt-1280x720");
    player.PressKey(SDLK_ESCAPE);
    player.Frames(2);
    EXPECT_EQ(player.VisibleCount("Perst"), 0);
    EXPECT_EQ(player.Runtime().Time().TimeScale(), 1.0);
    EXPECT_FALSE(vantrel::screens::Pause::pause->open) << "one Escape answered the prompt only";
}

}  // namespace
}  // namespace journeys
