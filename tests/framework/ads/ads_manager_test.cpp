#include "framework/ads/ads_manager.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "framework/ads/mediation_ads_view.h"
#include "platform/log/log_sink.h"
#include "platform/services/local_ads_service.h"

namespace MyFramework {
namespace {

/// Stands in for the main-thread dispatcher: posted actions wait until the test's thread (the
/// main thread here) runs them.
class MainThreadQueue {
public:
    void Post(Action action) {
        std::lock_guard guard(lock);
        actions.push_back(std::move(action));
        posted.notify_all();
    }
    /// Runs what was posted, first waiting (at most 5 s) until at least `count` actions came.
    size_t RunAfter(size_t count) {
        std::deque<Action> due;
        {
            std::unique_lock guard(lock);
            posted.wait_for(guard, std::chrono::seconds(5), [&] { return actions.size() >= count; });
            due.swap(actions);
        }
        for (auto& action : due) action();
        return due.size();
    }

private:
    std::mutex lock;
    std::condition_variable posted;
    std::deque<Action> actions;
};

/// A service whose events the test fires itself, from a worker thread.
class ScriptedService : public platform::AdsMediationService {
public:
    platform::AdsEvents events;
    bool available = true;
    int shows = 0;
    void SetConsent(bool) override {}
    void SetPauseGameDuringAds(bool) override {}
    void Subscribe(platform::AdsEvents e) override { events = std::move(e); }
    void Init(std::string_view) override { events.initializationCompleted(); }
    bool IsRewardedVideoAvailable() override { return available; }
    void ShowRewardedVideo() override {
        ++shows;
        if (!available) throw std::runtime_error("no fill");
    }
    void FromWorker(const std::function<void()>& event) { std::thread(event).join(); }
};

class AdsManagerTest : public testing::Test {
protected:
    void SetUp() override {
        MediationAdsView::ResetForTests();
        AdsManager::init = false;
        SetAdsMainThreadPost([this](Action a) { queue.Post(std::move(a)); });
        platform::SetLogSink([this](platform::LogLevel, std::string_view module, std::string_view message) {
            std::lock_guard guard(logLock);
            order.push_back(std::string(module) + ":" + std::string(message));
        });
    }
    void TearDown() override {
        platform::SetLogSink(nullptr);
        SetAdsMainThreadPost(nullptr);
        MediationAdsView::ResetForTests();
    }
    /// Starts the facade on `service` and runs the consent answer on the main thread.
    void Start(std::shared_ptr<platform::AdsMediationService> service) {
        MediationAdsView::SetService(std::move(service));
        AdsManager::HideBunner();
        EXPECT_EQ(MediationAdsView::status, MediationAdsView::Status::Wait);
        queue.RunAfter(1);
    }
    Action Note(std::string what) {
        return [this, what] {
            std::lock_guard guard(logLock);
            order.push_back(what);
        };
    }

    MainThreadQueue queue;
    std::mutex logLock;
    std::vector<std::string> order;
};

TEST_F(AdsManagerTest, ARequestBeforeTheServiceIsReadyFailsAtOnce) {
    MediationAdsView::SetService(std::make_shared<ScriptedService>());
    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("error"));
    EXPECT_EQ(queue.RunAfter(2), 2u);  // the consent answer, then the error
    EXPECT_EQ(order, std::vector<std::string>{"error"});
    EXPECT_EQ(MediationAdsView::status, MediationAdsView::Status::Ready);
}

TEST_F(AdsManagerTest, TheFirstAnswerWinsAndANewRequestReplacesThePendingOne) {
    auto service = std::make_shared<ScriptedService>();
    Start(service);
    ASSERT_EQ(MediationAdsView::status, MediationAdsView::Status::Ready);
    AdsManager::ShowRewardedVideo("DoublePoints", Note("first reward"), Note("first error"));
    AdsManager::ShowRewardedVideo("FreePointsNew2", Note("reward"), Note("error"));
    service->FromWorker(service->events.rewardEarned);
    service->FromWorker(service->events.rewardedVideoFailedToShow);
    service->FromWorker(service->events.rewardedVideoClosed);
    queue.RunAfter(1);
    EXPECT_EQ(order, (std::vector<std::string>{"Analytics:AdsRewardReceived", "reward"}));
    EXPECT_EQ(service->shows, 2);

    order.clear();
    service->available = false;
    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("error"));
    queue.RunAfter(1);
    EXPECT_EQ(order, std::vector<std::string>{"error"});
}

TEST_F(AdsManagerTest, InterstitialsAndBannersShowNothingAndContinueAtOnce) {
    Start(std::make_shared<ScriptedService>());
    AdsManager::ShowInterstitial("SceneChangeAds", Note("continue"), nullptr);
    AdsManager::ShowInterstitial("ConnectToMultiplayerRoom", Note("never"), Note("error"));
    AdsManager::ShowBunner("BannerInSinglePlayer");
    queue.RunAfter(2);
    EXPECT_EQ(order, (std::vector<std::string>{"continue", "error"}));
    EXPECT_TRUE(AdsManager::IsAdsDisable());
    AdsManager::SubscriptionDisableAds(true);
    EXPECT_TRUE(AdsManager::IsSubscriptionAdsDisable());
}

/// The service starts a video on its own thread; the clock moves only once it is on screen.
void WaitUntilShowing(const platform::LocalAdsService& service) {
    for (int i = 0; i < 500 && !service.Now().showing; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    ASSERT_TRUE(service.Now().showing);
}

TEST_F(AdsManagerTest, TheLocalVideoRewardsOnTheMainThreadOrCallsTheErrorWhenClosedEarly) {
    std::atomic<int64_t> now{0};
    platform::LocalAdsSettings settings;
    settings.startUpMs = 10;
    settings.clipMs = 500;
    settings.clock = [&] { return now.load(); };
    auto service = std::make_shared<platform::LocalAdsService>(settings);
    Start(service);
    now = 10;
    for (int i = 0; i < 500 && MediationAdsView::status != MediationAdsView::Status::Ready; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    ASSERT_EQ(MediationAdsView::status, MediationAdsView::Status::Ready);

    const auto mainThread = std::this_thread::get_id();
    bool rewardOnMain = false;
    AdsManager::ShowRewardedVideo("DoublePoints", [&] { rewardOnMain = std::this_thread::get_id() == mainThread; },
                                  Note("error"));
    WaitUntilShowing(*service);
    now = 600;
    EXPECT_EQ(queue.RunAfter(1), 1u);
    EXPECT_TRUE(rewardOnMain);
    service->Close();
    for (int i = 0; i < 500 && service->Now().showing; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_EQ(queue.RunAfter(0), 0u);  // closing after the reward calls nothing

    AdsManager::ShowRewardedVideo("DoublePoints", Note("reward"), Note("closed early"));
    WaitUntilShowing(*service);
    service->Close();
    queue.RunAfter(1);
    EXPECT_EQ(order.back(), "closed early");
    EXPECT_EQ(std::count(order.begin(), order.end(), "reward"), 0);
}

}  // namespace
}  // namespace MyFramework
