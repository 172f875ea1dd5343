#pragma once
/// The desktop's ads service for the journeys: started at once, on a clock the journey moves.

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "framework/ads/ads_manager.h"
#include "framework/ads/mediation_ads_view.h"
#include "platform/services/local_ads_service.h"

namespace journeys {

/// Installs a fresh desktop ads service, its videos `clipMs` long, on `clock` (milliseconds), as
/// the game's, and leaves the facade to start it at its first call.
inline std::shared_ptr<platform::LocalAdsService> InstallLocalAds(std::int64_t clipMs, std::function<std::int64_t()> clock) {
    platform::LocalAdsSettings settings;
    settings.startUpMs = 0;
    settings.clipMs = clipMs;
    settings.clock = std::move(clock);
    auto service = std::make_shared<platform::LocalAdsService>(settings);
    MyFramework::MediationAdsView::ResetForTests();
    MyFramework::MediationAdsView::SetService(service);
    MyFramework::AdsManager::init = false;
    return service;
}

}  // namespace journeys
