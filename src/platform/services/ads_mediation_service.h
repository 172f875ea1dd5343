#pragma once
/// What the game asks of an ads mediation service: consent, pausing the game while an ad is on
/// screen, start-up with the app key, and rewarded videos. Its events may arrive on any thread;
/// whoever subscribes hands them to the main thread. On this desktop build the service is the
/// local stand-in (local_ads_service.h).

#include <functional>
#include <string_view>

namespace platform {

struct AdsEvents {
    std::function<void()> initializationCompleted;
    std::function<void()> rewardedVideoFailedToShow;
    std::function<void()> rewardEarned;
    /// A rewarded video came on screen; whoever draws it (the full-screen panel) opens now.
    std::function<void()> rewardedVideoShown;
    /// The player closed the video, with or without having earned the reward.
    std::function<void()> rewardedVideoClosed;
    /// An ad came on screen (true) or left it (false), when pausing the game is switched on.
    std::function<void(bool)> pauseGame;
};

class AdsMediationService {
public:
    virtual ~AdsMediationService() = default;
    virtual void SetConsent(bool given) = 0;
    virtual void SetPauseGameDuringAds(bool on) = 0;
    /// Replaces the event receivers; set before `Init`.
    virtual void Subscribe(AdsEvents events) = 0;
    virtual void Init(std::string_view appKey) = 0;
    virtual bool IsRewardedVideoAvailable() = 0;
    /// Plays a rewarded video; the answer comes as events.
    virtual void ShowRewardedVideo() = 0;
    /// The application went to the background (true) or came back (false).
    virtual void SetApplicationPaused(bool paused) = 0;
};

}  // namespace platform
