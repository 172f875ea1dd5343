// The catalogue object's leaderboard button signs in first and shows the board only when that
// worked; its button hides when no leaderboard exists; the application's pause reaches the ads
// service.
#include "creature/scene/part_catalogue_scene.h"

#include "framework/ads/mediation_ads_view.h"
#include "framework/ui-effects/message_box.h"
#include "storage/cloud/cloud.h"
#include "ui/services/service_fixture.h"
#include "ui/services/small_windows.h"

#include <gtest/gtest.h>

namespace vantrel {
namespace {

// Sets up a catalogue in a world where showing the leaderboard creates an object of that name, so
// a test can count the boards opened. The sign-in service is global: a test that needs one
// installs it, and the destructor removes it.
class LeaderboardButton : public services_test::ServiceScene {
protected:
    LeaderboardButton() {
        MyFramework::ScreenTemplates::Register("Leaderboard",
                                               [](engine::World& w) -> engine::Object& { return w.CreateObject("Leaderboard"); });
        catalogue = &world().CreateObject(ChastiTelaScene::kObjectName).AddComponent<ChastiTelaScene>();
        Frames(1);
    }
    ~LeaderboardButton() override { Cloud::SetService(nullptr); }

    /// Presses the button and gives the sign-in time to answer.
    void Press() {
        catalogue->ViewRating();
        // The answer may take some frames to arrive, so frames run until the result is no longer
        // Wait. Two more give the catalogue time to act on it before the test counts boards.
        ASSERT_TRUE(FramesUntil([] { return Cloud::autentificationMainResult != Cloud::AutentificationMainResult::Wait; }));
        Frames(2);
    }

    ChastiTelaScene* catalogue = nullptr;
};

TEST_F(LeaderboardButton, AFailedSignInShowsNothingAndNoMessage) {
    Cloud::SetService(std::make_shared<platform::LocalGamesService>(false));
    Press();
    EXPECT_EQ(Cloud::autentificationMainResult, Cloud::AutentificationMainResult::Error);
    EXPECT_EQ(Count("Leaderboard"), 0);
    EXPECT_FALSE(MyFramework::ScreenMessage::obj.TryGet());
}

TEST_F(LeaderboardButton, ASignedOutPlayerSignsInAndSeesTheBoard) {
    Cloud::SetService(std::make_shared<platform::LocalGamesService>());
    EXPECT_TRUE(Cloud::IsNeedAuthentication());
    Press();
    EXPECT_FALSE(Cloud::IsNeedAuthentication());
    EXPECT_EQ(Count("Leaderboard"), 1);
    // The first board is still open and no frame runs before the count, so 2 shows that this press
    // opened another within the call.
    catalogue->ViewRating();  // signed in: at once
    EXPECT_EQ(Count("Leaderboard"), 2);
}

TEST_F(LeaderboardButton, TheButtonHidesOnlyWithoutALeaderboard) {
    for (bool available : {true, false}) {
        // The flag is static, so it is set back to true after the loop.
        ChastiTelaScene::USE_DACHBOARD = available;
        engine::Object& button = world().CreateObject("Button");
        button.AddComponent<ViewButtonController>();
        Frames(1);
        EXPECT_EQ(button.ActiveSelf(), available);
    }
    ChastiTelaScene::USE_DACHBOARD = true;
}

/// Records what the game tells the ads service.
class PauseRecorder : public platform::AdsMediationService {
public:
    std::vector<bool> pauses;
    void SetConsent(bool) override {}
    void SetPauseGameDuringAds(bool) override {}
    void Subscribe(platform::AdsEvents) override {}
    void Init(std::string_view) override {}
    bool IsRewardedVideoAvailable() override { return false; }
    void ShowRewardedVideo() override {}
    // Keeps the calls in order, so a missing, doubled or swapped notification shows up when the
    // list is compared.
    void SetApplicationPaused(bool paused) override { pauses.push_back(paused); }
};

TEST_F(LeaderboardButton, TheApplicationsPauseReachesTheAdsService) {
    auto ads = std::make_shared<PauseRecorder>();
    MyFramework::MediationAdsView::SetService(ads);
    // The test steps no frame here, so a pause put off until the next frame would leave the list
    // empty.
    runtime.SetPaused(true);
    runtime.SetPaused(false);
    EXPECT_EQ(ads->pauses, (std::vector<bool>{true, false}));
    // The service is held statically and would otherwise still be installed for later tests.
    MyFramework::MediationAdsView::ResetForTests();
}

}  // namespace
}  // namespace vantrel
