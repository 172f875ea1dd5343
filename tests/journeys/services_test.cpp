// Journeys through the small services, played with the mouse: free DNA for a rewarded video in
// the editor's store, the review prompt of a level-3 creature in the main menu and its star
// sheet, the leaderboard and the community window, the consent dialog; and screenshots of each
// in every language (German also at 1024x768 and 2340x1080), with every text checked to fit.
#include "content/scenes/editor_scene.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "editor/panels/part_panel_controller.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/my_time.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "local_ads.h"
#include "platform/services/local_ads_service.h"
#include "platform/services/open_url.h"
#include "player.h"
#include "storage/cloud/cloud.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"
#include "ui/services/background_music.h"
#include "ui/services/consent_dialog.h"
#include "ui/services/links.h"
#include "ui/services/review_prompt.h"
#include "ui/services/store_window.h"

#include <atomic>
#include <thread>

namespace journeys {
namespace {

using MyFramework::Scene;

// Drives the main menu and the editor through a `Player`, checking both what is on screen and the
// static game state behind it. The tests open their scene through `OpenEditor` or `OpenMenu`,
// which write the creature's level for `kPlanet` before the scene starts, so the scene finds it
// saved. Three clocks run side by side: the game's time moves with the frames played, the video's
// time is `adsClock` and moves only in `Watch`, and `FramesUntil` measures its limit in real time.
// `SetUp` installs the local ads service and a recorder for opened addresses, and `TearDown`
// undoes the static state that would otherwise reach the next test.
constexpr std::int32_t kPlanet = 14;

/// The game's scenes with the desktop's ads service on a clock the journey moves.
class ServicesJourney : public testing::Test {
protected:
    // Length of the rewarded clip in milliseconds of `adsClock`, not of game time. Frames played
    // outside `Watch` bring the clip no nearer to its end.
    static constexpr std::int64_t kClipMs = 3000;

    // Readies everything but starts no scene: a test can still change saves or preferences before
    // it calls `OpenEditor` or `OpenMenu`. The consent question counts as answered here, so a test
    // that wants to see the dialog has to delete `kStatusKey` first.
    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        // The service reads the time through this callback, which captures the fixture. `adsClock`
        // is atomic so that the read is also sound from a thread other than the one that runs
        // `Watch`.
        ads = InstallLocalAds(kClipMs, [this] { return adsClock.load(); });
        // Records each address and answers true, as if it had been opened; no browser starts, and
        // the test can compare the addresses in the order of the taps.
        platform::SetUrlOpener([this](const std::string& url) {
            opened.push_back(url);
            return true;
        });
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildMainMenuScene);
        player.AddScene(int(Scene::Redactor), vantrel::content::BuildEditorScene);
        // The planet is a scene with a single object: none of these journeys plays on it, so the
        // full scene is not built.
        player.AddScene(int(Scene::SingleGame), [](engine::World& world) { world.CreateObject("Game"); });
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::SingleGameSave);
        vantrel::SavesManager::SetPlanet0101(kPlanet);
        vantrel::MyGDPR::SetStatus(true);  // this player has answered the consent question
    }
    // The opener goes first because its callback holds `this`, which is gone once the fixture is
    // destroyed. The other calls reset static state, which outlives a single test.
    void TearDown() override {
        platform::SetUrlOpener({});
        MyFramework::MediationAdsView::ResetForTests();
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
    }

    /// Frames until `done`, giving the services' threads a moment between frames; false after
    /// ten seconds of waiting.
    template <class Condition>
    bool FramesUntil(Condition done) {
        // The limit uses the steady clock because the wait is for other threads, whose progress
        // does not follow game time. `done` is asked before the limit is checked, so a condition
        // met by the last frame still counts, and one that already holds costs no frame at all.
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    /// Moves the video on by `ms` and shows the frames of that time.
    void Watch(std::int64_t ms) {
        // Sixty frames to the second, rounded down: 1500 ms gives 90 frames and 1600 ms gives 96.
        // Below 17 ms the count is 0, so the loop does not run and the clock stays where it was.
        const int frames = static_cast<int>(ms * 60 / 1000);
        const std::int64_t from = adsClock;
        for (int i = 1; i <= frames; ++i) {
            // Each step is worked out from the start, so rounding does not add up: for 1500 ms the
            // clock reads 16, 33, 50 and so on, and the last frame lands exactly on `from + ms`.
            adsClock = from + ms * i / frames;
            player.Frames(1);
        }
    }
    // The level is set and the creature saved before the scene starts. The second of frames at the
    // end lets the opening settle before the first tap.
    void OpenEditor() {
        vantrel::SavesManager::SetLevel(2, kPlanet);
        vantrel::SavesManager::SaveNowCreature();
        player.Start(int(Scene::Redactor));
        player.DrawEveryFrame(true);
        player.Seconds(1.0);
    }
    /// Opens the main menu with a creature of `level` on the planet, the review not asked yet.
    void OpenMenu(int level) {
        // The creature is loaded and saved again under the same planet after the level is set, so
        // that the menu starts with a stored creature of that level.
        vantrel::SavesManager::SetLevel(level, kPlanet);
        vantrel::SavesManager::SaveCreatue(vantrel::SavesManager::LoadCreature(kPlanet, false), kPlanet);
        // Clearing the flag on every call is what lets one test bring up the prompt many times. To
        // check that the question is asked once, start the scene directly instead.
        MyFramework::MyPlayerPrefs::SetBool(vantrel::AppRating::kReviewKey, false);
        player.Start(int(Scene::MainMenu));
        player.DrawEveryFrame(true);
        player.Seconds(1.0);
    }
    bool PromptShown() { return player.VisibleCount("Review") == 1; }

    // The order of the fields matters: `physics` is built from the player's runtime, so the player
    // has to be constructed before it and destroyed after it.
    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
    std::atomic<std::int64_t> adsClock{0};
    std::shared_ptr<platform::LocalAdsService> ads;
    std::vector<std::string> opened;
};

TEST_F(ServicesJourney, FreeDnaForARewardedVideoInTheEditorsStore) {
    // Takes back the answer given in `SetUp`; with it in place the first video would not bring up
    // the consent dialog expected below.
    MyFramework::MyPlayerPrefs::EngineStore().DeleteKey(vantrel::MyGDPR::kStatusKey);  // never asked yet
    OpenEditor();
    // Taken before the store opens, so the check at the end measures only what the video added,
    // whatever the save held at the start.
    const std::int32_t balance = vantrel::SavesManager::mainData().GetBd();
    vantrel::StoreDNA::View(false);  // as the editor opens it when an upgrade is too dear
    player.Seconds(0.5);
    ASSERT_EQ(player.VisibleCount("Store"), 1);
    EXPECT_EQ(player.Text("Store/Box/List/Viewport/Content/FreeItem/Price/PriceNew"), "Wait 5 min");
    ExpectTextsFit(player, "Store", Texts::All);
    player.Screenshot("store-waiting-en-1280x720");

    // Right after the start the entry waits, and says so in a box with one button.
    ASSERT_TRUE(player.Tap("FreeItem"));
    player.Seconds(0.8);
    EXPECT_EQ(player.Text("ScreenMessage/Box/Text"), "Free DNA will be ready again in 5 min");
    EXPECT_EQ(player.VisibleCount("Button2"), 0);
    player.Screenshot("store-wait-message-en-1280x720");
    ASSERT_TRUE(player.Tap("Button1"));
    player.Seconds(0.8);

    ASSERT_TRUE(player.Tap("Store/Box/Close"));
    player.Seconds(0.5);
    EXPECT_EQ(player.VisibleCount("Store"), 0);

    // Five minutes later the store opened again is free: a tap plays the video.
    MyFramework::MyFrameworksManager::lastFreeGoldTime -= std::chrono::minutes(5);
    // With the stamp of the last free reward moved back, the wait is over without five minutes of
    // frames. The price is now read from `PriceMain`; while the entry waited, its text was in
    // `PriceNew`.
    vantrel::StoreDNA::View(false);
    player.Seconds(0.5);
    EXPECT_EQ(player.VisibleCount("Wait"), 0);
    EXPECT_EQ(player.Text("Store/Box/List/Viewport/Content/FreeItem/Price/PriceMain"), "Free");
    ExpectTextsFit(player, "Store", Texts::All);
    player.Screenshot("store-free-en-1280x720");
    ASSERT_TRUE(player.Tap("FreeItem"));
    // The first video asks about personalised ads first; refused, the video follows all the same.
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("MyGDPR") == 1; }));
    player.Seconds(0.3);
    // The dialog has to hold the video back, not merely lie on top of it.
    EXPECT_EQ(player.VisibleCount("RewardedVideo"), 0);
    player.Screenshot("store-consent-en-1280x720");
    ASSERT_TRUE(player.Tap("MyGDPR/Box/Consent"));  // off
    ASSERT_TRUE(player.Tap("MyGDPR/Box/Done"));
    EXPECT_EQ(vantrel::MyGDPR::GetStatus(), vantrel::MyGDPR::kRefusal);
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 1; }));
    // Half of the 3000 ms clip: the clock goes from 0 to 1500, so the screenshot shows the video
    // in mid-play.
    Watch(kClipMs / 2);
    player.Screenshot("store-video-en-1280x720");
    // Another 1600 ms takes the clock to 3100, which is 100 ms past the end of the clip, so the
    // result does not hang on the exact last millisecond.
    Watch(kClipMs / 2 + 100);
    ASSERT_TRUE(FramesUntil([this] { return player.Text("RewardedVideo/Top/Countdown") == "Reward earned"; }));
    ASSERT_TRUE(player.Tap("RewardedVideo/Top/Close"));
    // Closing the video after the reward also closes the store beneath it, which is why the next
    // opening needs no tap on the store's own close button first.
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("Store") == 0 && player.VisibleCount("RewardedVideo") == 0; }));
    player.Seconds(1.0);
    // The gain has to be exactly `timeReload`, so a reward paid twice fails here as surely as one
    // not paid.
    EXPECT_EQ(vantrel::SavesManager::mainData().GetBd(), balance + vantrel::StoreItem::timeReload);
    EXPECT_EQ(vantrel::SavesManager::mainData().dataI[0], vantrel::StoreItem::timeReload);

    // The next opening waits again.
    vantrel::StoreDNA::View(false);
    player.Seconds(0.5);
    EXPECT_EQ(player.Text("Store/Box/List/Viewport/Content/FreeItem/Price/PriceNew"), "Wait 5 min");
    ASSERT_TRUE(player.Tap("Store/Box/Close"));
    player.Seconds(0.5);
    EXPECT_EQ(player.VisibleCount("Store"), 0);
}

TEST_F(ServicesJourney, TheStoreInEveryLanguageAndAtEveryScreenSize) {
    OpenEditor();
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        // The store is closed at the end of each round and opened again after the language
        // changes, so every check sees a window opened in the language under test.
        vantrel::StoreDNA::View(false);
        player.Seconds(0.5);
        ExpectTextsFit(player, "Store", Texts::All);
        player.Screenshot(std::string("store-") + language + "-1280x720");
        ASSERT_TRUE(player.Tap("Store/Box/Close"));
        player.Seconds(0.5);
    }
    // The loop leaves the last of `kLanguages` in force, so German has to be chosen again before
    // the other screen sizes.
    player.SetLanguage("de");
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        vantrel::StoreDNA::View(false);
        player.Seconds(0.5);
        ExpectTextsFit(player, "Store", Texts::All);
        player.Screenshot("store-de-" + Tag(size));
        ASSERT_TRUE(player.Tap("Store/Box/Close"));
        player.Seconds(0.5);
    }
}

TEST_F(ServicesJourney, ALevelThreeCreatureBringsTheReviewPromptAndTheStarSheet) {
    OpenMenu(2);
    player.Seconds(1.0);
    EXPECT_FALSE(PromptShown()) << "level 2 asks nothing";
    // The flag is still unset after two seconds in the menu: a level too low must not use up the
    // one time the question is asked.
    EXPECT_FALSE(MyFramework::MyPlayerPrefs::GetBool(vantrel::AppRating::kReviewKey, false));

    OpenMenu(3);
    ASSERT_TRUE(FramesUntil([this] { return PromptShown(); }));
    player.Seconds(0.3);
    ExpectTextsFit(player, "Canvas/ReviewPrompt/Review", Texts::All);
    player.Screenshot("review-prompt-en-1280x720");
    ASSERT_TRUE(player.Tap("Canvas/ReviewPrompt/Review/Box/Rate"));
    player.Seconds(0.3);
    EXPECT_FALSE(PromptShown());
    ASSERT_EQ(player.VisibleCount("ReviewSheet"), 1);
    ExpectTextsFit(player, "ReviewSheet", Texts::All);
    player.Screenshot("review-sheet-en-1280x720");
    ASSERT_TRUE(player.Tap("ReviewSheet/Sheet/Stars/Star5"));
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("ReviewSheet") == 0; }));
    EXPECT_EQ(vantrel::AppRating::Service()->LastStars(), 5);

    // Asked once: the menu opened again shows no prompt.
    player.Start(int(Scene::MainMenu));
    // The scene was started directly because `OpenMenu` would clear the flag and bring the prompt
    // back. The wait gives a prompt time to appear, since a check right after the start could pass
    // too early.
    player.Seconds(1.5);
    EXPECT_FALSE(PromptShown());
}

TEST_F(ServicesJourney, TheReviewPromptAndSheetInEveryLanguageAndSize) {
    // An `ASSERT_` in this lambda leaves only the lambda, so after a failure the loops below go on
    // to the next language or size. It also means that the lambda has to return void.
    auto shoot = [this](const std::string& tag) {
        OpenMenu(4);
        ASSERT_TRUE(FramesUntil([this] { return PromptShown(); }));
        player.Seconds(0.3);
        ExpectTextsFit(player, "Canvas/ReviewPrompt/Review", Texts::All);
        player.Screenshot("review-prompt-" + tag);
        ASSERT_TRUE(player.Tap("Canvas/ReviewPrompt/Review/Box/Rate"));
        player.Seconds(0.3);
        ExpectTextsFit(player, "ReviewSheet", Texts::All);
        player.Screenshot("review-sheet-" + tag);
        // Leaves the sheet without choosing stars, the way out that the previous test does not
        // take.
        ASSERT_TRUE(player.Tap("ReviewSheet/Sheet/NotNow"));
        ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("ReviewSheet") == 0; }));
    };
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        shoot(std::string(language) + "-1280x720");
    }
    player.SetLanguage("de");
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        shoot("de-" + Tag(size));
    }
}

TEST_F(ServicesJourney, TheMenusCornerOpensTheLeaderboardAndTheCommunityPages) {
    // Set before the menu opens, so that the leaderboard button finds a local service to sign in
    // to.
    vantrel::Cloud::SetService(std::make_shared<platform::LocalGamesService>());
    OpenMenu(1);
    ASSERT_TRUE(player.Tap("Corner/LeaderboardButton"));
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("Leaderboard") == 1; })) << "signed in, then the board";
    player.Seconds(0.5);
    ExpectTextsFit(player, "Leaderboard", Texts::All);
    EXPECT_EQ(player.Text("Leaderboard/Box/Scores"), "No scores yet");
    player.Screenshot("leaderboard-en-1280x720");
    ASSERT_TRUE(player.Tap("Leaderboard/Box/Close"));
    player.Seconds(0.5);
    EXPECT_EQ(player.VisibleCount("Leaderboard"), 0);

    ASSERT_TRUE(player.Tap("Corner/CommunityButton"));
    player.Seconds(0.3);
    ExpectTextsFit(player, "Canvas/Community", Texts::All);
    player.Screenshot("community-en-1280x720");
    for (const char* name : {"VK", "TelegramChat", "Game2", "Site", "Policy"})
        ASSERT_TRUE(player.Tap(std::string("Canvas/Community/Box/") + name));
    // An `ASSERT_` because `opened[4]` is read below. The addresses stand in the order of the
    // taps, so index 4 belongs to `Policy`, the fifth button.
    ASSERT_EQ(opened.size(), 5u);
    for (const std::string& url : opened) EXPECT_TRUE(url.starts_with("https://")) << url;
    EXPECT_EQ(opened[4], vantrel::Links::Address(vantrel::Links::kPrivacy));
    ASSERT_TRUE(player.Tap("Canvas/Community/Box/Close"));
    player.Seconds(0.3);
    EXPECT_EQ(player.VisibleCount("Community"), 0);
    // `TearDown` does not touch the cloud service, so the test takes its own away.
    vantrel::Cloud::SetService(nullptr);
}

TEST_F(ServicesJourney, TheSmallWindowsAndTheConsentDialogInEveryLanguageAndSize) {
    MyFramework::MyPlayerPrefs::EngineStore().DeleteKey(vantrel::MyGDPR::kStatusKey);
    vantrel::Cloud::SetService(std::make_shared<platform::LocalGamesService>());
    int answers = 0;
    auto shoot = [&](const std::string& tag) {
        OpenMenu(1);
        ASSERT_TRUE(player.Tap("Corner/CommunityButton"));
        player.Seconds(0.3);
        ExpectTextsFit(player, "Canvas/Community", Texts::All);
        ExpectTextsFit(player, "Canvas/Corner", Texts::All);
        player.Screenshot("community-" + tag);
        ASSERT_TRUE(player.Tap("Canvas/Community/Box/Close"));
        ASSERT_TRUE(player.Tap("Corner/LeaderboardButton"));
        ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("Leaderboard") == 1; }));
        player.Seconds(0.3);
        ExpectTextsFit(player, "Leaderboard", Texts::All);
        player.Screenshot("leaderboard-" + tag);
        ASSERT_TRUE(player.Tap("Leaderboard/Box/Close"));
        // The consent question (no host is set, so it asks without a request).
        vantrel::MyGDPR::View([&answers](bool) { ++answers; });
        ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("MyGDPR") == 1; }));
        player.Seconds(0.3);
        ExpectTextsFit(player, "MyGDPR", Texts::All);
        player.Screenshot("consent-" + tag);
        ASSERT_TRUE(player.Tap("MyGDPR/Box/Consent"));  // off
        ASSERT_TRUE(player.Tap("MyGDPR/Box/Done"));
        player.Seconds(0.3);
        EXPECT_EQ(vantrel::MyGDPR::GetStatus(), vantrel::MyGDPR::kRefusal);
        EXPECT_EQ(player.VisibleCount("MyGDPR"), 0);
        // Asked again next time, with a fresh dialog (the answered one stays, hidden, for the run).
        MyFramework::MyPlayerPrefs::EngineStore().DeleteKey(vantrel::MyGDPR::kStatusKey);
        // `Find` must return an object here, as its result is dereferenced. That holds because the
        // answered dialog is hidden and not destroyed.
        engine::Destroy(*player.World().Find(vantrel::MyGDPR::kTemplate));
    };
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        shoot(std::string(language) + "-1280x720");
    }
    player.SetLanguage("de");
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        shoot("de-" + Tag(size));
    }
    // One answer for each round: nine languages at 1280x720 and two more sizes in German make 11.
    // A callback run twice, or not at all, changes the sum, and so does a language added to
    // `kLanguages`.
    EXPECT_EQ(answers, 11);
    vantrel::Cloud::SetService(nullptr);
}

}  // namespace
}  // namespace journeys
