#pragma once
/// The wrapper around the ads mediation service: starts it once (after the consent answer),
/// follows its state, and turns its events into the completion or failure action of the pending
/// rewarded request. At most one request is pending; a new one replaces it. The first answer
/// wins: both paths take and clear both actions, so a later event of the same request finds
/// nothing. The taken action is posted to the main thread outside the lock, so no caller code
/// runs under the lock or off the main thread. Process-wide state; the service's events may come
/// on any thread.

#include <atomic>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "framework/ads/ads_manager.h"
#include "platform/services/ads_mediation_service.h"

namespace MyFramework {

/// The screen template that shows a rewarded video on screen ("RewardedVideo").
inline constexpr std::string_view kRewardedVideoTemplate = "RewardedVideo";

class MediationAdsView {
public:
    enum class Status { NeedInit = 0, Wait = 1, Ready = 2, Error = 3 };

    /// The service's state; read and written from any thread.
    static inline std::atomic<Status> status{Status::NeedInit};
    /// The app key handed to the service; a setting with this default.
    static inline std::string appKey = "4be90fa27";

    /// The service to use (the local stand-in unless set); set before the first start.
    static void SetService(std::shared_ptr<platform::AdsMediationService> service);
    static std::shared_ptr<platform::AdsMediationService> Service();

    /// Starts the service once; the user id is accepted and not passed on.
    static void Initialize(std::string_view userID);
    /// The second half of the start, with the consent answer.
    static void Init(bool gdpr);
    static void ShowRewardedVideo(std::string_view placement, Action complite, Action error);
    /// Delivers the pending completion action (the reward was earned).
    static void RewardedVideoFinish();
    /// Delivers the pending failure action (not ready, none available, failed to show, or closed
    /// before the reward).
    static void RewardedVideoError();

    /// Back to the state of a fresh process, for tests.
    static void ResetForTests();

private:
    static inline std::mutex lockObject;
    static inline Action compliteRewardedVideo;
    static inline Action errorRewardedVideo;
};

}  // namespace MyFramework
