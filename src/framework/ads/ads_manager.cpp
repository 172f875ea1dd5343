#include "framework/ads/ads_manager.h"

#include "framework/ads/ads_main_thread.h"
#include "framework/ads/mediation_ads_view.h"
#include "platform/services/analytics.h"

namespace MyFramework {

void AdsManager::Init() {
    if (init) return;
    init = true;
    // The ads user id is not passed on to the service, so none is fetched here.
    MediationAdsView::Initialize({});
}

void AdsManager::ShowRewardedVideo(std::string_view placement, Action complite, Action error) {
    Init();
    Action reward = [complite = std::move(complite)] {
        platform::analytics::LogEvent("AdsRewardReceived");
        if (complite) complite();
    };
    MediationAdsView::ShowRewardedVideo(placement, std::move(reward), std::move(error));
}

void AdsManager::ShowInterstitial(std::string_view /*placement*/, Action complite, Action error) {
    Init();
    PostToMainThread(error ? std::move(error) : std::move(complite));
}

void AdsManager::ShowBunner(std::string_view /*placement*/) { Init(); }

void AdsManager::HideBunner() { Init(); }

}  // namespace MyFramework
