#pragma once
/// The ads mediation service of the desktop build: it plays a short generated rewarded video
/// (rewarded_clip.h) and answers on a thread of its own, "AdsService", as a phone's service
/// would: its start-up completes a moment after `Init`, the reward is earned when the clip has
/// played to its end, and closing the video reports `rewardedVideoClosed`. The full-screen panel
/// reads `Now()` to draw the clip, the countdown and the close button, and calls `Close()`.
/// Thread-safe; events arrive on the service's thread, never under its lock. The destructor
/// stops and joins the thread.

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "platform/services/ads_mediation_service.h"
#include "platform/threads/named_thread.h"

namespace platform {

struct LocalAdsSettings {
    int64_t startUpMs = 250;   ///< from `Init` to the completed start-up
    int64_t clipMs = 10'000;   ///< length of the rewarded video
    /// Milliseconds on a steady clock; tests pass one that they move by hand.
    std::function<int64_t()> clock;
};

class LocalAdsService final : public AdsMediationService {
public:
    explicit LocalAdsService(LocalAdsSettings settings = {});
    ~LocalAdsService() override;
    LocalAdsService(const LocalAdsService&) = delete;
    LocalAdsService& operator=(const LocalAdsService&) = delete;

    void SetConsent(bool given) override;
    void SetPauseGameDuringAds(bool on) override;
    void Subscribe(AdsEvents events) override;
    /// Starts the service; an app key that is not nine lower-case hexadecimal digits is refused
    /// (logged), and the start-up then never completes.
    void Init(std::string_view appKey) override;
    bool IsRewardedVideoAvailable() override;
    /// Starts the video; while one is on screen, or before start-up, the request fails.
    void ShowRewardedVideo() override;
    /// While the application is in the background the video holds where it is.
    void SetApplicationPaused(bool paused) override;

    struct Playback {
        bool showing = false;
        bool rewarded = false;  ///< played to its end
        int64_t elapsedMs = 0;
        int64_t lengthMs = 0;
        int frame = 0;          ///< the clip's frame to show now
    };
    Playback Now() const;
    /// The player's close button.
    void Close();

    bool ConsentGiven() const;

private:
    enum class Pending { None, Show, Close };
    void Loop();
    void Wake();

    LocalAdsSettings settings;
    mutable std::mutex lock;
    std::condition_variable wake;
    AdsEvents events;
    bool consent = false;
    bool pauseGame = false;
    bool stopping = false;
    std::optional<int64_t> readyAt;
    bool ready = false;
    bool showing = false;
    bool rewarded = false;
    int64_t shownAt = 0;
    int showRequests = 0;
    bool closeRequested = false;
    int64_t closedAt = 0;  ///< clock time of the close request
    std::optional<int64_t> appPausedAt;  ///< clock time the application went to the background
    /// The clock as the video sees it: held while the application is in the background.
    int64_t PlayClock(int64_t now) const { return appPausedAt ? *appPausedAt : now; }
    std::unique_ptr<NamedThread> thread;
};

}  // namespace platform
