/*
 * Starts a rewarded video at once when the consent status is known, and otherwise opens the
 * consent dialog and starts the video from its answer.
 */
#include "ui/services/consented_video.h"

#include <string>
#include <utility>

#include "framework/ads/ads_manager.h"
#include "platform/log/log_sink.h"
#include "ui/services/consent_dialog.h"

namespace vantrel {

void ConsentedVideo::ShowRewardedVideo(std::string_view placement, Action complite, Action error) {
    if (MyGDPR::GetStatus() != MyGDPR::kUnknown) {
        MyFramework::AdsManager::ShowRewardedVideo(placement, std::move(complite), std::move(error));
        return;
    }
    if (asking) {
        platform::LogInfo("ads", "a video was asked for while the consent question is open; dropped");
        return;
    }
    // Set before View, so that an answer given during that very call still leaves the flag
    // cleared.
    asking = true;
    // The placement is copied because its string_view may no longer be valid when the player
    // answers.
    MyGDPR::View(
        [where = std::string(placement), complite = std::move(complite), error = std::move(error)](bool consent) mutable {
            asking = false;
            if (!consent) platform::LogInfo("ads", "no consent to personalised ads: the video is shown without them");
            MyFramework::AdsManager::ShowRewardedVideo(where, std::move(complite), std::move(error));
        });
}

}  // namespace vantrel
