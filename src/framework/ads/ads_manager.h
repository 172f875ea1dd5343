#pragma once
/// The one facade through which the game asks for ads. Only rewarded videos are ever shown: the
/// player chooses to watch one and gets a bonus when it was watched to the end. The ad-free flags
/// are on from the start, so interstitials and banners are answered at once without showing
/// anything; `subscription` doubles as the premium flag. Main thread only; the actions passed in
/// always run on the main thread (through `MyCorutine`).

#include <functional>
#include <string_view>

namespace MyFramework {

using Action = std::function<void()>;

class AdsManager {
public:
    static inline bool init = false;
    static inline bool adsDisable = true;
    static inline bool subscription = true;

    /// The first call starts the ads service; later calls do nothing.
    static void Init();
    /// Exactly one of `complite` (after the "AdsRewardReceived" analytics event) or `error`
    /// follows on the main thread. A video closed before its end counts as an error.
    static void ShowRewardedVideo(std::string_view placement, Action complite, Action error);
    /// No interstitial is shown: `error` runs, or `complite` when `error` is empty, at once.
    static void ShowInterstitial(std::string_view placement, Action complite, Action error);
    static void ShowBunner(std::string_view placement);
    static void HideBunner();
    static void SubscriptionDisableAds(bool b) { subscription = b; }
    static bool IsAdsDisable() { return adsDisable; }
    static bool IsSubscriptionAdsDisable() { return subscription; }
};

}  // namespace MyFramework
