// Journeys with the rewarded video: the player watches it to its end and gets the reward on the
// main thread, or closes it early and the game hears of the failure. The service runs on its own
// thread; its clock is the one the test moves, so the clip's length is exact.

#include "journeys/local_ads.h"
#include "journeys/player.h"

#include <atomic>
#include <chrono>
#include <thread>

#include "content/scenes/welcome_scene.h"
#include "framework/ads/ads_manager.h"
#include "framework/ads/ads_pause.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/ads/placements.h"
#include "platform/services/local_ads_service.h"

namespace journeys {
namespace {

using MyFramework::MediationAdsView;

constexpr int64_t kClipMs = 3000;

class RewardedVideoJourney : public testing::Test {
protected:
    void SetUp() override {
        service = InstallLocalAds(kClipMs, [this] { return adsClock.load(); });
        player.AddScene(0, vantrel::content::BuildWelcomeScene);
        player.Start(0);
        MyFramework::AdsManager::HideBunner();  // the first facade call starts the service
        ASSERT_TRUE(FramesUntil([] { return MediationAdsView::status == MediationAdsView::Status::Ready; }));
    }
    void TearDown() override { MediationAdsView::ResetForTests(); }

    /// Plays frames until `done` holds, giving the service's thread a moment between frames;
    /// false after five seconds of waiting.
    template <class Condition>
    bool FramesUntil(Condition done) {
        const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!done()) {
            if (std::chrono::steady_clock::now() > giveUp) return false;
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    /// Moves the video on by `ms` and shows the frames of that time.
    void Watch(int64_t ms) {
        const int frames = static_cast<int>(ms * 60 / 1000);
        const int64_t from = adsClock;
        for (int i = 1; i <= frames; ++i) {
            adsClock = from + ms * i / frames;
            player.Frames(1);
        }
    }

    void Request() {
        MyFramework::AdsManager::ShowRewardedVideo(
            MyFramework::Placements::DoublePoints,
            [this] {
                ++rewards;
                rewardOnMainThread = std::this_thread::get_id() == mainThread;
            },
            [this] {
                ++errors;
                errorOnMainThread = std::this_thread::get_id() == mainThread;
            });
        ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 1 && MyFramework::AdsPause::Active(); }));
    }

    double TimeScale() { return player.Runtime().Time().TimeScale(); }

    Player player;
    std::atomic<int64_t> adsClock{0};
    std::shared_ptr<platform::LocalAdsService> service;
    std::thread::id mainThread = std::this_thread::get_id();
    int rewards = 0, errors = 0;
    bool rewardOnMainThread = false, errorOnMainThread = false;
};

TEST_F(RewardedVideoJourney, WatchedToTheEndTheRewardArrivesOnTheMainThread) {
    Request();
    EXPECT_EQ(TimeScale(), 0.0) << "the game holds still under the video";
    Watch(500);
    EXPECT_EQ(player.Text("RewardedVideo/Top/Countdown"), "Reward in 3 s");
    const platform::Image start = player.Screenshot("rewarded-video-playing-1280x720");
    Watch(1000);
    const platform::Image later = player.Screenshot("rewarded-video-later-1280x720");
    // The clip moves: the middle of the picture changes between the two shots.
    EXPECT_NE(start.AverageColour(500, 250, 280, 200), later.AverageColour(500, 250, 280, 200));
    EXPECT_EQ(rewards, 0);

    Watch(kClipMs - 1500);
    ASSERT_TRUE(FramesUntil([this] { return rewards == 1; }));
    EXPECT_TRUE(rewardOnMainThread);
    EXPECT_EQ(errors, 0);
    player.Frames(2);
    EXPECT_EQ(player.Text("RewardedVideo/Top/Countdown"), "Reward earned");
    player.Screenshot("rewarded-video-reward-1280x720");

    ASSERT_TRUE(player.Tap("RewardedVideo/Top/Close"));
    ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 0 && !MyFramework::AdsPause::Active(); }));
    EXPECT_EQ(TimeScale(), 1.0);
    EXPECT_EQ(rewards, 1);
    EXPECT_EQ(errors, 0) << "closing after the reward is no failure";
}

TEST_F(RewardedVideoJourney, ClosedEarlyTheErrorActionRunsAndNoReward) {
    Request();
    Watch(500);
    // A scene change behind the video leaves it on screen, with its close button.
    player.Runtime().LoadScene(0);
    player.Frames(2);
    ASSERT_EQ(player.VisibleCount("RewardedVideo"), 1);
    Watch(500);
    ASSERT_TRUE(player.Tap("RewardedVideo/Top/Close"));
    // The service gives the game back its time when it reports the pause over, which may come
    // a frame after the error.
    ASSERT_TRUE(FramesUntil([this] {
        return errors == 1 && player.VisibleCount("RewardedVideo") == 0 && !MyFramework::AdsPause::Active();
    }));
    EXPECT_TRUE(errorOnMainThread);
    EXPECT_EQ(TimeScale(), 1.0);
    // The clip's end passing later earns nothing.
    Watch(kClipMs);
    player.Frames(5);
    EXPECT_EQ(rewards, 0);
    EXPECT_EQ(errors, 1);
}

TEST_F(RewardedVideoJourney, ThePanelInEveryLanguageAndAtEveryScreenSize) {
    for (const Look& look : kEveryLook) {
        const std::string tag = std::string(look.language) + "-" + Tag(look.size);
        SCOPED_TRACE(tag);
        player.SetLanguage(look.language);
        player.Resize(look.size);
        Request();
        Watch(500);
        // The countdown and the hint fit their places.
        for (const char* name : {"RewardedVideo/Top/Countdown/Text", "RewardedVideo/Hint"}) {
            engine::Object* object = player.Find(name);
            ASSERT_NE(object, nullptr) << name;
            auto text = object->GetComponent<engine::ui::Text>();
            EXPECT_LE(text->PreferredWidth(), object->GetComponent<engine::ui::RectTransform>()->Rect().size.x + 0.5f)
                << text->GetText();
            EXPECT_EQ(text->MissingGlyphs(), 0);
        }
        ExpectTextsFit(player, "RewardedVideo", Texts::Shown);
        player.Screenshot("rewarded-video-" + tag);
        ASSERT_TRUE(player.Tap("RewardedVideo/Top/Close"));
        ASSERT_TRUE(FramesUntil([this] { return player.VisibleCount("RewardedVideo") == 0 && !MyFramework::AdsPause::Active(); }));
    }
    EXPECT_EQ(errors, int(std::size(kEveryLook)));
}

}  // namespace
}  // namespace journeys
