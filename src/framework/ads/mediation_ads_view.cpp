/*
 * Carries a rewarded video request from the game to the ads service and its result back.
 * Initialize moves the status from NeedInit to Wait and asks for consent; Init then subscribes to
 * the events and starts the service, whose completion event sets Ready. ShowRewardedVideo stores
 * the two actions, and either a service event or a direct call of RewardedVideoError takes one of
 * them. One lock guards the service pointer and another the pair of actions.
 */
#include "framework/ads/mediation_ads_view.h"

#include <exception>
#include <string>

#include "framework/ads/ads_consent.h"
#include "framework/ads/ads_main_thread.h"
#include "framework/ads/ads_pause.h"
#include "framework/core/my_debug.h"
#include "framework/ui-effects/screen_templates.h"
#include "platform/services/local_ads_service.h"

namespace MyFramework {
namespace {

std::mutex serviceLock;
std::shared_ptr<platform::AdsMediationService> service;

void LogFailure(const std::exception& e) { MyDebug::Log(std::string(e.what()) + "\n", MyDebug::LogViewType::Full); }

/// Runs one of the wrapper's own steps; a failure there is logged, never thrown at the service.
template <typename Step>
void Guarded(Step step) {
    try {
        step();
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}

}  // namespace

void MediationAdsView::SetService(std::shared_ptr<platform::AdsMediationService> s) {
    std::lock_guard guard(serviceLock);
    service = std::move(s);
}

// Returns a shared copy, so a service in use stays alive if SetService replaces it meanwhile. The
// default is made under the lock, so two first callers get the same object.
std::shared_ptr<platform::AdsMediationService> MediationAdsView::Service() {
    std::lock_guard guard(serviceLock);
    if (!service) service = std::make_shared<platform::LocalAdsService>();
    return service;
}

void MediationAdsView::Initialize(std::string_view /*userID*/) {
    Status expected = Status::NeedInit;
    // The exchange is atomic: of several threads calling at once, one sees NeedInit and goes on,
    // and the others return.
    if (!status.compare_exchange_strong(expected, Status::Wait)) return;
    try {
        AdsConsent::View(&MediationAdsView::Init);
    } catch (const std::exception& e) {
        LogFailure(e);
    }
}

void MediationAdsView::Init(bool gdpr) {
    const auto ads = Service();
    ads->SetConsent(gdpr);
    platform::AdsEvents events;
    events.initializationCompleted = [] { status = Status::Ready; };
    events.rewardedVideoFailedToShow = &MediationAdsView::RewardedVideoError;
    events.rewardEarned = &MediationAdsView::RewardedVideoFinish;
    // Closed before the reward: the caller hears of it instead of waiting for ever. After the
    // reward the pending pair is already empty, so this does nothing.
    events.rewardedVideoClosed = &MediationAdsView::RewardedVideoError;
    // The video is drawn by the game's own full-screen panel, when the game has one.
    events.rewardedVideoShown = [] {
        // The template is looked up when the action runs on the main thread, not when the event
        // fires.
        PostToMainThread([] {
            if (ScreenTemplates::Has(kRewardedVideoTemplate)) ScreenTemplates::Instantiate(kRewardedVideoTemplate);
        });
    };
    events.pauseGame = [](bool paused) { PostToMainThread([paused] { AdsPause::Set(paused); }); };
    // Subscribed before Init, so a completion raised during that call already finds its handler.
    ads->Subscribe(std::move(events));
    ads->SetPauseGameDuringAds(true);
    ads->Init(appKey);
}

void MediationAdsView::ShowRewardedVideo(std::string_view /*placement*/, Action complite, Action error) {
    {
        // Stored before the service is asked, because an event may arrive during the call and must
        // find the actions.
        std::lock_guard guard(lockObject);
        compliteRewardedVideo = std::move(complite);
        errorRewardedVideo = std::move(error);
    }
    try {
        const auto ads = Service();
        // A request made while the status is still Wait fails right away; it is not held until
        // Ready.
        if (status == Status::Ready && ads->IsRewardedVideoAvailable()) {
            ads->ShowRewardedVideo();
        } else {
            RewardedVideoError();
        }
    } catch (const std::exception& e) {
        LogFailure(e);
        // If an event took the actions before the exception, this finds none and does nothing.
        RewardedVideoError();
    }
}

void MediationAdsView::RewardedVideoFinish() {
    Guarded([] {
        Action taken;
        {
            std::lock_guard guard(lockObject);
            taken = std::move(compliteRewardedVideo);
            // A moved-from std::function is in an unspecified state, so it is emptied explicitly;
            // a later event could otherwise still see an action here.
            compliteRewardedVideo = nullptr;
            errorRewardedVideo = nullptr;
        }
        if (taken) PostToMainThread(std::move(taken));
    });
}

void MediationAdsView::RewardedVideoError() {
    Guarded([] {
        Action taken;
        {
            std::lock_guard guard(lockObject);
            compliteRewardedVideo = nullptr;
            taken = std::move(errorRewardedVideo);
            errorRewardedVideo = nullptr;
        }
        if (taken) PostToMainThread(std::move(taken));
    });
}

void MediationAdsView::ResetForTests() {
    status = Status::NeedInit;
    {
        std::lock_guard guard(lockObject);
        compliteRewardedVideo = nullptr;
        errorRewardedVideo = nullptr;
    }
    // With the pointer null, the next call of Service makes a new LocalAdsService.
    SetService(nullptr);
}

}  // namespace MyFramework
