// The end-of-match offer, reached as a player reaches it: Escape in a match opens the pause
// ring, its "Lobby" button the offer of a bonus for the DNA earned. Declining goes back at once;
// watching leaves the match first, once, and books the bonus when the video ends. Screenshots
// in every language and, in German, on a square-ish and on a very wide screen.
#include "content/look/water.h"
#include "content/scenes/match_exit.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "local_ads.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/match/new_monstr_control.h"
#include "platform/services/local_ads_service.h"
#include "player.h"
#include "storage/saves/creature_store.h"
#include "ui/screens/pause.h"
#include "ui/services/consent_dialog.h"
#include "ui/services/navigation.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace journeys {
namespace {

constexpr int kMatchScene = 4;
constexpr int kEditorScene = 3;
constexpr std::int32_t kPlanet = 1;

/// A match's screen as far as the way out goes: the water, the pause ring and the offer.
void BuildMatchExitScene(engine::World& world) {
    world.CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
    vantrel::content::AddGamePartCatalogue(world);  // the bonus is counted against the catalogue
    vantrel::content::WaterStage stage = vantrel::content::BuildWaterStage(world, vantrel::content::PondWater(), 11u);
    auto& exit = vantrel::content::AddMatchExit(world, stage.camera->GetComponent<engine::Camera>(), nullptr);
    exit.EnteredMatch();  // as the room session's completion does
}

/// The match again, with the sessions' owner that a way back to the lobby would connect.
void BuildMatchWithSessions(engine::World& world) {
    world.CreateObject("NetworkGameController").AddComponent<vantrel::multiplayer::NetworkGameController>();
    BuildMatchExitScene(world);
}

class MatchOffer : public testing::Test {
protected:
    static constexpr std::int64_t kClipMs = 3000;

    explicit MatchOffer(ScreenSize size = {}) : player(size) {}

    void SetUp() override {
        InstallLocalAds(kClipMs, [this] { return adsClock.load(); });
        MyFramework::AdsManager::Init();   // as the scene change into the online game does
        vantrel::MyGDPR::SetStatus(true);  // this player has answered the consent question
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
        vantrel::SavesManager::SetPlanet0101(kPlanet);
        // The online creature is stored, as one that has played a match is.
        vantrel::SavesManager::SaveCreatue(vantrel::SavesManager::LoadCreature(kPlanet, false), kPlanet);
        player.AddScene(kMatchScene, BuildMatchExitScene);
    }
    void TearDown() override { MyFramework::MediationAdsView::ResetForTests(); }

    /// A match in which the creature went from 20 to 45 DNA.
    void PlayMatch() {
        using vantrel::multiplayer::NewMonstrControl;
        NewMonstrControl::startdnk = 20;
        NewMonstrControl::nowdnk = 45;
        NewMonstrControl::startPlanet = kPlanet;
        NewMonstrControl::localModerator = false;
        player.Start(kMatchScene);
        player.DrawEveryFrame(true);
        player.Seconds(0.5);
    }
    vantrel::content::MatchExit& Exit() { return *player.Find("MatchExit")->GetComponent<vantrel::content::MatchExit>(); }
    /// Escape, then the ring's "Lobby".
    void AskForTheLobby() {
        player.PressKey(SDLK_ESCAPE);
        player.Seconds(0.3);
        ASSERT_EQ(player.VisibleCount("ToLobby"), 1) << "the ring has the way back in a match";
        ASSERT_TRUE(player.Tap("ToLobby"));
        player.Seconds(0.3);
    }
    template <class Condition>
    bool FramesUntil(Condition done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }
    /// Every text of the offer fits its rectangle, has every glyph and was found in the table.
    void ExpectTextsFit() { journeys::ExpectTextsFit(player, "Adv", Texts::All); }

    Player player;
    std::atomic<std::int64_t> adsClock{0};
};

TEST_F(MatchOffer, DecliningTheBonusGoesBackToTheLobbyOnce) {
    PlayMatch();
    AskForTheLobby();
    ASSERT_EQ(player.VisibleCount("Adv"), 1) << "25 DNA earned: a bonus is offered";
    EXPECT_EQ(player.Text("Adv/Box/Title"), "Watch a video and get 12 bonus points");
    EXPECT_TRUE(Exit().InMatch()) << "nothing is left before the player chooses";
    ASSERT_TRUE(player.Tap("Adv/Box/Decline"));
    player.Seconds(0.3);
    EXPECT_EQ(player.VisibleCount("Adv"), 0);
    EXPECT_FALSE(Exit().InMatch()) << "the match is left";
    EXPECT_EQ(player.VisibleCount("PauseMenu"), 0) << "the pause menu closed on the way";
    EXPECT_EQ(vantrel::multiplayer::NewMonstrControl::startdnk, 45) << "the same DNA is not offered again";
}

TEST_F(MatchOffer, WatchingLeavesTheMatchAtOnceAndBooksTheBonusWhenTheVideoEnds) {
    PlayMatch();
    const std::int32_t before = vantrel::SavesManager::LoadCreature(kPlanet, false).statistic.dnk;
    AskForTheLobby();
    ASSERT_TRUE(player.Tap("Adv/Box/Watch"));
    player.Frames(1);
    EXPECT_FALSE(Exit().InMatch()) << "the match is left before the video plays";
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 1; }));
    const int frames = int(kClipMs * 60 / 1000) + 12;
    for (int i = 1; i <= frames; ++i) {
        adsClock = kClipMs * i / (frames - 12);
        player.Frames(1);
    }
    ASSERT_TRUE(FramesUntil([this] { return player.Text("RewardedVideo/Top/Countdown") == "Reward earned"; }));
    ASSERT_TRUE(player.Tap("RewardedVideo/Top/Close"));
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 0 && player.VisibleCount("Adv") == 0; }));
    EXPECT_EQ(vantrel::SavesManager::LoadCreature(kPlanet, false).statistic.dnk, before + 12);
}

TEST_F(MatchOffer, LittleEarnedOffersNothingAndTheLobbyButtonShowsOnlyInAMatch) {
    PlayMatch();
    vantrel::multiplayer::NewMonstrControl::nowdnk = 24;  // 4 earned
    AskForTheLobby();
    EXPECT_EQ(player.VisibleCount("Adv"), 0);
    EXPECT_FALSE(Exit().InMatch());
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.3);
    EXPECT_EQ(player.VisibleCount("PauseMenu"), 1);
    EXPECT_EQ(player.VisibleCount("ToLobby"), 0) << "out of a match there is no way back to the lobby";
}

TEST_F(MatchOffer, TheEditorButtonOffersTheBonusAndLeavesForTheEditorWithoutALobbySession) {
    player.AddScene(kMatchScene, BuildMatchWithSessions);
    player.AddScene(kEditorScene, [](engine::World& world) { world.CreateObject("EditorShown"); });
    PlayMatch();
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.3);
    ASSERT_EQ(player.VisibleCount("ToEditor"), 1) << "the ring has the way to the editor in a match";
    player.Screenshot("match-pause-ring-en-1280x720");
    ASSERT_TRUE(player.Tap("ToEditor"));
    player.Seconds(0.3);
    ASSERT_EQ(player.VisibleCount("Adv"), 1) << "25 DNA earned: the bonus is offered on this way too";
    EXPECT_TRUE(Exit().InMatch());
    ASSERT_TRUE(player.Tap("Adv/Box/Decline"));
    const auto* sessions = vantrel::multiplayer::NetworkGameController::networkGameController;
    ASSERT_NE(sessions, nullptr) << "the editor loads behind the loading screen: the match scene is still here";
    EXPECT_FALSE(Exit().InMatch()) << "the match is left";
    EXPECT_FALSE(sessions->lobbyClient) << "no lobby session is opened on the way to the editor";
    EXPECT_EQ(vantrel::multiplayer::NewMonstrControl::startdnk, 45) << "the same DNA is not offered again";
    EXPECT_TRUE(player.Until([this] { return player.Find("EditorShown") != nullptr; })) << "the editor opens";
}

TEST_F(MatchOffer, TheOfferInEveryLanguage) {
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        PlayMatch();
        AskForTheLobby();
        ASSERT_EQ(player.VisibleCount("Adv"), 1);
        ExpectTextsFit();
        player.Screenshot(std::string("match-offer-") + language + "-1280x720");
    }
}

class MatchOfferScreens : public MatchOffer, public testing::WithParamInterface<ScreenSize> {
protected:
    MatchOfferScreens() : MatchOffer(GetParam()) {}
};

TEST_P(MatchOfferScreens, TheOfferInGermanFitsTheScreen) {
    player.SetLanguage("de");
    PlayMatch();
    AskForTheLobby();
    ASSERT_EQ(player.VisibleCount("Adv"), 1);
    ExpectTextsFit();
    player.Screenshot("match-offer-de-" + std::to_string(GetParam().width) + "x" + std::to_string(GetParam().height));
}

INSTANTIATE_TEST_SUITE_P(Screens, MatchOfferScreens, testing::Values(ScreenSize{1024, 768}, ScreenSize{2340, 1080}),
                         [](const auto& info) {
                             return std::to_string(info.param.width) + "x" + std::to_string(info.param.height);
                         });

}  // namespace
}  // namespace journeys
