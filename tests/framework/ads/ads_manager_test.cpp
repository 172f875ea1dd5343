/*
 * Drives AdsManager and the mediation view behind it with two services: a scripted one whose
 * events the test fires from a worker thread, and the local one run by a hand-set clock. Callbacks
 * and log lines go into one ordered list, which shows both what ran and in which order. Service
 * events only queue work, so a test must run MyCorutine's queue on its own thread before it can
 * expect a reward. The view, the init flag and the log sink are global and are set afresh for each
 * test.
 */
#include "framework/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "framework/ads/mediation_ads_view.h"
#include "framework/core/my_corutine.h"
#include "platform/log/log_sink.h"
#include "platform/services/local_ads_service.h"

namespace MyFramework {
namespace {

/// A service whose events the test fires itself, from a worker thread as a phone's would.
class ScriptedService : public platform::AdsMediationService {
public:
    platform::AdsEvents events;
    bool available = true;
    int shows = 0;
    void SetConsent(bool) override {}
    void SetPauseGameDuringAds(bool) override {}
    void Subscribe(platform::AdsEvents e) override { events = std::move(e); }
    void Init(std::string_view) override {}
    bool IsRewardedVideoAvailable() override { return available; }
    void SetApplicationPaused(bool paused) override { applicationPaused = paused; }
    bool applicationPaused = false;
    // The call is counted before the throw, so a refused show still adds to shows.
    void ShowRewardedVideo() override {
        ++shows;
        if (!available) throw std::runtime_error("no fill");
    }
    // Joining before returning means the event has finished on the other thread, so a test can
    // fire several events in a fixed order without sleeping.
    void FromWorker(const std::function<void()>& event) { std::thread(event).join(); }
};

class AdsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        MyCorutine::Init();  // this thread is the main thread
        MediationAdsView::ResetForTests();
        AdsManager::init = false;
        // Log lines join the same list as the callbacks, which lets a test check that the
        // analytics line comes before the reward.
        platform::SetLogSink([this](platform::LogLevel, std::string_view module, std::string_view message) {
            Record(std::string(module) + ":" + std::string(message));
        });
    }
    void TearDown() override {
        // The sink holds a pointer to this fixture, so it must be gone before the fixture is
        // destroyed.
        platform::SetLogSink(nullptr);
        MediationAdsView::ResetForTests();
    }
    void Record(std::string what) {
        std::lock_guard guard(lock);
        order.push_back(std::move(what));
    }
    Action Note(std::string what) {
        return [this, what] { Record(what); };
    }
    // Returns a copy made under the lock, so the caller can compare it while other threads go on
    // recording.
    std::vector<std::string> Order() {
        std::lock_guard guard(lock);
        return order;
    }
    /// Runs the dispatcher's frames until `done` (at most 5 s, so a broken path fails the test).
    template <typename Done>
    void RunFramesUntil(Done done) {
        for (int i = 0; i < 500 && !done(); ++i) {
            MyCorutine::RunQueued();
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        // One last pass runs work that was queued after the loop's final pass.
        MyCorutine::RunQueued();
    }
    // Brings the view to Ready. The order matters: the service is installed, a first AdsManager
    // call makes the view subscribe, and only then is the completion event fired, since events
    // holds no handlers until Subscribe has stored them.
    std::shared_ptr<ScriptedService> StartScripted() {
        auto service = std::make_shared<ScriptedService>();
        MediationAdsView::SetService(service);
        AdsManager::HideBunner();  // the consent answer runs at once on the main thread
        service->FromWorker(service->events.initializationCompleted);
        EXPECT_EQ(MediationAdsView::status, MediationAdsView::Status::Ready);
        return service;
    }

    std::mutex lock;
    std::vector<std::string> order;
};

TEST_F(AdsManagerTest, ARequestBeforeTheServiceIsReadyFailsAtOnceInsideTheCall) {
    auto service = std::make_shared<ScriptedService>();
    MediationAdsView::SetService(service);
    // Initialization was never reported, so the view is still at Wait and the error runs before
    // the call returns, with no show reaching the service.
    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("error"));
    EXPECT_EQ(Order(), std::vector<std::string>{"error"});
    EXPECT_EQ(MediationAdsView::status, MediationAdsView::Status::Wait);
    EXPECT_EQ(service->shows, 0);
}

TEST_F(AdsManagerTest, TheFirstAnswerWinsOnTheMainThreadAndANewRequestReplacesThePendingOne) {
    auto service = StartScripted();
    AdsManager::ShowRewardedVideo("DoublePoints", Note("first reward"), Note("first error"));
    AdsManager::ShowRewardedVideo("FreePointsNew2", Note("reward"), Note("error"));
    // Three answers arrive for one pending request, and only the reward, which came first, takes
    // effect. The second request replaced the first, so neither of the first one's callbacks runs
    // although the service was asked twice.
    service->FromWorker(service->events.rewardEarned);
    service->FromWorker(service->events.rewardedVideoFailedToShow);
    service->FromWorker(service->events.rewardedVideoClosed);
    EXPECT_TRUE(Order().empty());  // nothing runs on the service's thread
    MyCorutine::RunQueued();
    EXPECT_EQ(Order(), (std::vector<std::string>{"Analytics:AdsRewardReceived", "reward"}));
    EXPECT_EQ(service->shows, 2);

    order.clear();
    service->available = false;
    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("error"));
    EXPECT_EQ(Order(), std::vector<std::string>{"error"});
}

TEST_F(AdsManagerTest, InterstitialsAndBannersShowNothingAndContinueAtOnce) {
    StartScripted();
    AdsManager::ShowInterstitial("SceneChangeAds", Note("continue"), nullptr);
    // This placement gets its error at once and its continue action is not run, unlike the scene
    // change above.
    AdsManager::ShowInterstitial("ConnectToMultiplayerRoom", Note("never"), Note("error"));
    AdsManager::ShowBunner("BannerInSinglePlayer");
    EXPECT_EQ(Order(), (std::vector<std::string>{"continue", "error"}));
    EXPECT_TRUE(AdsManager::IsAdsDisable());
    AdsManager::SubscriptionDisableAds(true);
    EXPECT_TRUE(AdsManager::IsSubscriptionAdsDisable());
}

/// The service starts a video on its own thread; the clock moves only once it is on screen.
void WaitUntilShowing(const platform::LocalAdsService& service, bool showing) {
    for (int i = 0; i < 500 && service.Now().showing != showing; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_EQ(service.Now().showing, showing);
}

TEST_F(AdsManagerTest, TheLocalVideoRewardsOnTheMainThreadOrCallsTheErrorWhenClosedEarly) {
    std::atomic<int64_t> now{0};
    platform::LocalAdsSettings settings;
    settings.startUpMs = 10;
    settings.clipMs = 500;
    // The service's thread reads the clock while the test sets it, hence the atomic.
    settings.clock = [&] { return now.load(); };
    auto service = std::make_shared<platform::LocalAdsService>(settings);
    MediationAdsView::SetService(service);
    AdsManager::HideBunner();
    now = 10;
    RunFramesUntil([] { return MediationAdsView::status == MediationAdsView::Status::Ready; });
    ASSERT_EQ(MediationAdsView::status, MediationAdsView::Status::Ready);

    const auto mainThread = std::this_thread::get_id();
    std::atomic<bool> rewardOnMain = false;
    AdsManager::ShowRewardedVideo("DoublePoints", [&] { rewardOnMain = std::this_thread::get_id() == mainThread; },
                                  Note("error"));
    WaitUntilShowing(*service, true);
    // The clip started with the clock at 10 and lasts 500 ms, so 600 is past its end at 510.
    now = 600;
    RunFramesUntil([&] { return rewardOnMain.load(); });
    EXPECT_TRUE(rewardOnMain);
    service->Close();
    WaitUntilShowing(*service, false);
    MyCorutine::RunQueued();

    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("closed early"));
    WaitUntilShowing(*service, true);
    // The clock still stands at 600, where this second clip began, so none of its 500 ms have
    // passed and closing gives the error. The single analytics line expected below comes from the
    // first video.
    service->Close();
    RunFramesUntil([&] { return !Order().empty() && Order().back() == "closed early"; });
    EXPECT_EQ(Order(), (std::vector<std::string>{"Analytics:AdsRewardReceived", "closed early"}));
}

}  // namespace
}  // namespace MyFramework
