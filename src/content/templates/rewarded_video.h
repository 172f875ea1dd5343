#pragma once
/// The full-screen panel on which the desktop's ads service plays a rewarded video: the short
/// generated clip, a bar and a countdown to the reward, and a close button. The panel only shows
/// what the service reports (`LocalAdsService::Now`) and passes the close button on to it; the
/// reward, the failure and the pause of the game come from the service as events. It removes
/// itself once the service has taken the video off the screen. Main thread only.

#include <memory>
#include <string>

#include "engine/render/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "platform/services/local_ads_service.h"

namespace vantrel::content {

/// Above the message boxes and toasts, below the waiting overlay and the loading screen.
inline constexpr int kRewardedVideoOrder = 115;

class RewardedVideoPanel : public engine::Component {
public:
    engine::Ref<engine::ui::RawImage> clip;
    engine::Ref<engine::ui::Image> progress;  ///< filled from the left as the clip plays
    engine::Ref<engine::ui::Text> countdown;
    engine::Ref<engine::ui::Text> hint;
    engine::Ref<engine::ui::Button> close;

    /// The service whose video this panel shows; the panel removes itself without one.
    void SetService(std::shared_ptr<platform::LocalAdsService> service);

    void OnStart() override;
    void OnFrame() override;
    /// The close button: ends the video, with the reward only if it was watched to the end.
    void Close();

private:
    void ShowFrame(int frame);
    void ShowTexts(const platform::LocalAdsService::Playback& playback);

    std::shared_ptr<platform::LocalAdsService> service;
    std::shared_ptr<engine::Texture> texture;
    int shownFrame = -1;
    int shownSeconds = -1;
    bool shownReward = false;
    bool closing = false;
};

engine::Object& BuildRewardedVideo(engine::World& world);

}  // namespace vantrel::content
