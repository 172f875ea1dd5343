#include "content/templates/rewarded_video.h"

#include <cmath>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/ads/mediation_ads_view.h"
#include "framework/text/localization.h"
#include "platform/services/rewarded_clip.h"

namespace vantrel::content {
namespace {

// Layout, canvas units: the clip fills most of the reference screen at its own 16:9.
constexpr float kClipWidth = 960.0f;
constexpr float kClipHeight = kClipWidth * platform::RewardedClip::kHeight / platform::RewardedClip::kWidth;
constexpr float kBarHeight = 10.0f;
constexpr float kTopBar = 64.0f;
constexpr float kHintHeight = 28.0f;
/// The frame sits midway between the hint below and the top row above.
constexpr float kFrameOffset = (kHintHeight - kTopBar) / 2.0f;
constexpr glm::vec4 kBackdrop{0.01f, 0.05f, 0.08f, 1.0f};

std::string Text(std::string_view key) { return MyFramework::LocalizedText(key); }

/// "{0}" in a translated line stands for the number; a line without it is shown as it is.
std::string WithNumber(std::string line, int number) {
    if (const auto at = line.find("{0}"); at != std::string::npos) line.replace(at, 3, std::to_string(number));
    return line;
}

}  // namespace

void RewardedVideoPanel::SetService(std::shared_ptr<platform::LocalAdsService> s) { service = std::move(s); }

void RewardedVideoPanel::OnStart() {
    if (!service) service = std::dynamic_pointer_cast<platform::LocalAdsService>(MyFramework::MediationAdsView::Service());
}

void RewardedVideoPanel::OnFrame() {
    const auto playback = service ? service->Now() : platform::LocalAdsService::Playback{};
    if (!playback.showing) {
        engine::Destroy(GetObject());
        return;
    }
    ShowFrame(playback.frame);
    if (progress && playback.lengthMs > 0)
        progress->fillAmount = static_cast<float>(playback.elapsedMs) / static_cast<float>(playback.lengthMs);
    ShowTexts(playback);
}

void RewardedVideoPanel::ShowFrame(int frame) {
    if (frame == shownFrame || !clip) return;
    shownFrame = frame;
    std::vector<std::uint8_t> rgba;
    platform::RewardedClip::Draw(frame, rgba);
    platform::Image image;
    image.width = platform::RewardedClip::kWidth;
    image.height = platform::RewardedClip::kHeight;
    image.rgba = std::move(rgba);
    if (!texture) {
        texture = std::make_shared<engine::Texture>(std::move(image), engine::TextureWrap::Clamp, false);
        clip->texture = texture;
    } else {
        texture->SetPixels(std::move(image));
    }
}

void RewardedVideoPanel::ShowTexts(const platform::LocalAdsService::Playback& playback) {
    const int seconds = static_cast<int>(std::ceil(static_cast<double>(playback.lengthMs - playback.elapsedMs) / 1000.0));
    if (seconds == shownSeconds && playback.rewarded == shownReward) return;
    shownSeconds = seconds;
    shownReward = playback.rewarded;
    if (countdown) countdown->SetText(playback.rewarded ? Text("Награда получена") : WithNumber(Text("Награда через {0} с"), seconds));
    if (hint) hint->SetText(playback.rewarded ? Text("Можно закрыть видео") : Text("Досмотрите видео до конца, чтобы получить награду"));
}

void RewardedVideoPanel::Close() {
    if (closing || !service) return;  // one close for one video
    closing = true;
    if (close) close->SetInteractable(false);
    service->Close();
}

/// The backdrop covers the whole screen and catches every pointer, so nothing behind the video
/// can be pressed while it plays.
engine::Object& BuildRewardedVideo(engine::World& world) {
    auto canvas = ScreenCanvas(world, std::string(MyFramework::kRewardedVideoTemplate)).Order(kRewardedVideoOrder);
    // Over every scene, as a phone's video is: a scene change behind it must not strand the
    // video without its close button.
    canvas.Object().DontDestroyOnLoad();
    auto& panel = canvas.Object().AddComponent<RewardedVideoPanel>();
    Shade(canvas).Colour(kBackdrop);

    // The frame holds the clip with the bar under it, between the top row and the hint.
    const float frameHeight = kClipHeight + 3 * theme::kSpacing + kBarHeight;
    auto frame = Panel(canvas, "Frame").Size(kClipWidth + 2 * theme::kSpacing, frameHeight).At(0, kFrameOffset);
    auto clip = Widget(frame, "Clip");
    clip.Rect().SetAnchors({0, 0}, {1, 1});
    clip.Rect().SetOffsets({theme::kSpacing, 2 * theme::kSpacing + kBarHeight}, {-theme::kSpacing, -theme::kSpacing});
    panel.clip = engine::Ref<engine::ui::RawImage>(&clip.Object().AddComponent<engine::ui::RawImage>());

    auto track = Panel(frame, "Track").Colour(theme::kTrack).Row(kBarHeight, theme::kSpacing).Bottom(theme::kSpacing);
    track.Image().sprite = engine::Sprite{};
    auto bar = Panel(track, "Bar").Colour(theme::kAccent).Fill();
    bar.Image().sprite = engine::Sprite{};
    bar.Image().type = engine::ui::ImageType::Filled;
    bar.Image().fillAmount = 0.0f;
    panel.progress = engine::Ref<engine::ui::Image>(&bar.Image());

    auto top = Widget(canvas, "Top").Row(kTopBar, theme::kSpacing * 2).Top(theme::kSpacing);
    auto badge = Panel(top, "Countdown").Size(360, 52).Left(0);
    Icon(badge, "star").Colour(theme::kWarm).Left(theme::kSpacing);
    auto countdown = Label(badge, "", "Text").Style(theme::kBody).Bold().NoWrap().Fill();
    countdown.Rect().SetOffsets({theme::kIconSize + 2 * theme::kSpacing, 0}, {-theme::kSpacing, 0});
    panel.countdown = engine::Ref<engine::ui::Text>(&countdown.Text());
    auto close = IconButton(top, "close", "Закрыть", "Close").Right(0).OnPress(panel, &RewardedVideoPanel::Close);
    panel.close = engine::Ref<engine::ui::Button>(&close.Button());
    canvas.Object().AddComponent<MyFramework::Localization>().items.push_back({"Закрыть", {close.Text()}, {}});

    auto hint = Label(canvas, "", "Hint").Style(theme::kCaption).Colour(theme::kTextMuted).Align(engine::TextAlignment::Centre);
    hint.Row(kHintHeight, theme::kSpacing * 2).Bottom(theme::kSpacing);
    panel.hint = engine::Ref<engine::ui::Text>(&hint.Text());
    return canvas;
}

}  // namespace vantrel::content
