/*
 * Takes a local ads service through start-up, playback and closing on a clock set by hand, and
 * checks which events come, in what order and on which thread. An event log is subscribed to the
 * service and collects names under a lock; a test moves the clock, waits until the total number of
 * events is reached and compares the list. Each step waits for its event before the clock moves
 * on, because the service reads the time on its own thread. The clip's frames are checked apart
 * from the service, by frame number and pixel bytes.
 */
#include "platform/services/local_ads_service.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/rewarded_clip.h"

namespace platform {
namespace {

/// Records the service's events and the thread each came on; waits for them with a bound.
class EventLog {
public:
    // The callbacks capture this log, so it must outlive the service they are given to. The
    // fixture owns the log and each service is a local of a test body, so the service goes first.
    AdsEvents Events() {
        AdsEvents events;
        events.initializationCompleted = [this] { Add("ready"); };
        events.rewardedVideoFailedToShow = [this] { Add("failed"); };
        events.rewardEarned = [this] { Add("reward"); };
        events.rewardedVideoClosed = [this] { Add("closed"); };
        events.pauseGame = [this](bool on) { Add(on ? "pause" : "resume"); };
        return events;
    }
    /// Waits until `count` events have come (at most 5 s, so a broken service fails the test).
    std::vector<std::string> WaitFor(size_t count) {
        std::unique_lock guard(lock);
        // The count is the total since the log began, not since the last wait: WaitFor(2) after
        // WaitFor(1) waits for one more event. After a timeout the shorter list is returned and
        // the caller's comparison fails.
        arrived.wait_for(guard, std::chrono::seconds(5), [&] { return names.size() >= count; });
        return names;
    }
    // Starts true and drops for good at the first event that comes on the thread that built the
    // log, so it tells something only after events have arrived.
    std::atomic<bool> offMainThread{true};
    std::thread::id mainThread = std::this_thread::get_id();

private:
    void Add(const char* name) {
        if (std::this_thread::get_id() == mainThread) offMainThread = false;
        std::lock_guard guard(lock);
        names.emplace_back(name);
        arrived.notify_all();
    }
    std::mutex lock;
    std::condition_variable arrived;
    std::vector<std::string> names;
};

class LocalAdsServiceTest : public testing::Test {
protected:
    LocalAdsServiceTest() {
        settings.startUpMs = 100;
        settings.clipMs = 1000;
        // The test writes the time while the service's thread reads it, hence the atomic.
        settings.clock = [this] { return now.load(); };
    }
    std::atomic<int64_t> now{0};
    LocalAdsSettings settings;
    EventLog log;
};

TEST_F(LocalAdsServiceTest, AVideoPlayedToItsEndEarnsTheRewardOnTheServicesThread) {
    LocalAdsService service(settings);
    service.Subscribe(log.Events());
    service.SetPauseGameDuringAds(true);
    service.Init("4be90fa27");
    EXPECT_FALSE(service.IsRewardedVideoAvailable());
    // Init was called at 0 and start-up takes 100 ms, so 100 is the first moment the service can
    // be ready.
    now = 100;
    EXPECT_EQ(log.WaitFor(1), std::vector<std::string>{"ready"});
    ASSERT_TRUE(service.IsRewardedVideoAvailable());

    service.ShowRewardedVideo();
    // Waiting for "pause" makes sure the video has started at 100 before the clock moves; the
    // elapsed time at 600 is then 600 - 100 = 500.
    log.WaitFor(2);
    now = 600;
    EXPECT_TRUE(service.Now().showing);
    EXPECT_EQ(service.Now().elapsedMs, 500);
    EXPECT_EQ(service.Now().frame, RewardedClip::FrameAt(500));
    EXPECT_FALSE(service.IsRewardedVideoAvailable());
    service.ShowRewardedVideo();  // one at a time
    log.WaitFor(3);
    // The start at 100 plus the clip's 1000 ms: the reward falls due exactly here.
    now = 1100;
    log.WaitFor(4);
    EXPECT_TRUE(service.Now().rewarded);
    service.Close();
    EXPECT_EQ(log.WaitFor(6), (std::vector<std::string>{"ready", "pause", "failed", "reward", "closed", "resume"}));
    EXPECT_TRUE(log.offMainThread);
    // The video leaves the screen once its closed event has been answered.
    for (int i = 0; i < 500 && service.Now().showing; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    EXPECT_FALSE(service.Now().showing);
}

TEST_F(LocalAdsServiceTest, AVideoClosedEarlyEarnsNothingAndABadAppKeyNeverStarts) {
    LocalAdsService service(settings);
    service.Subscribe(log.Events());
    service.Init("4be90fa27");
    now = 100;
    log.WaitFor(1);
    service.ShowRewardedVideo();
    // The video is closed at the time it started, so the later jump to 5000 must not bring a
    // reward. Pausing was not switched on, so no "pause" or "resume" is in the list.
    service.Close();
    now = 5000;
    EXPECT_EQ(log.WaitFor(2), (std::vector<std::string>{"ready", "closed"}));

    LocalAdsService refused(settings);
    refused.Init("4BE90FA27");  // upper case: not a key
    now = 10000;
    EXPECT_FALSE(refused.IsRewardedVideoAvailable());
}

TEST(RewardedClip, FramesAreFullSizeOpaqueAndMove) {
    std::vector<uint8_t> first, later;
    RewardedClip::Draw(0, first);
    RewardedClip::Draw(RewardedClip::kFramesPerSecond, later);
    ASSERT_EQ(first.size(), static_cast<size_t>(RewardedClip::kWidth * RewardedClip::kHeight * 4));
    EXPECT_NE(first, later);
    // A pixel takes four bytes and the last is its alpha; starting at 3 and stepping by 4 visits
    // just those.
    for (size_t i = 3; i < first.size(); i += 4) ASSERT_EQ(first[i], 255);
    // Lighter near the surface than in the depths.
    const auto brightness = [&](int y) { return first[static_cast<size_t>(y * RewardedClip::kWidth + 10) * 4 + 1]; };
    EXPECT_GT(brightness(2), brightness(RewardedClip::kHeight - 3));
    EXPECT_EQ(RewardedClip::FrameAt(1000), RewardedClip::kFramesPerSecond);
    // A time before the start gives the first frame, not a negative index.
    EXPECT_EQ(RewardedClip::FrameAt(-5), 0);
}

}  // namespace
}  // namespace platform
