#include "content/templates/service_windows.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/localization.h"
#include "ui/services/navigation.h"

namespace vantrel::content {
namespace {

// Layout, canvas units.
constexpr float kBoxWidth = 640.0f;
constexpr float kBoxHeight = 380.0f;
constexpr float kWatchWidth = 280.0f;
/// How far the watch button may wander either way from the box's middle.
constexpr float kWatchWander = 110.0f;
/// The watch button's height in the box, between the sentence and the decline button.
constexpr float kWatchHeight = -40.0f;
constexpr float kWatchJitter = 4.0f;

}  // namespace

Adv& AddMatchOffer(engine::Object& canvas) {
    auto holder = Widget(canvas, "Adv").Fill();
    auto& offer = holder.Object().AddComponent<Adv>();
    Shade(holder);
    // Over the whole match once the video is asked for: the match has been left behind it.
    auto backdrop = Panel(holder, "Backdrop").Fill().Colour(theme::kPopup);
    offer.background = engine::Ref<engine::ui::Image>(backdrop.Image());
    backdrop.Image().SetEnabled(false);

    auto box = Panel(holder, "Box").Size(kBoxWidth, kBoxHeight).Colour(theme::kPopup);
    Icon(box, "dna", 56.0f).Colour(theme::kAccent).Top(theme::kSpacing * 2.0f);
    auto title = Label(box, "", "Title")
                     .Style(theme::kTitle)
                     .Bold()
                     .Align(engine::TextAlignment::Centre)
                     .Valign(engine::ui::VerticalAlignment::Middle)
                     .Row(84.0f, theme::kSpacing * 2.0f)
                     .Top(theme::kSpacing * 2.0f + 64.0f);
    offer.title = engine::Ref<engine::ui::Text>(title.Text());

    // The watch button's two markers and the button between them.
    auto low = Widget(box, "Min").Size(1.0f, 1.0f).At(-kWatchWander, kWatchHeight - kWatchJitter);
    auto high = Widget(box, "Max").Size(1.0f, 1.0f).At(kWatchWander, kWatchHeight + kWatchJitter);
    offer.min = low.Object().GetComponent<engine::ui::RectTransform>();
    offer.max = high.Object().GetComponent<engine::ui::RectTransform>();
    auto watch = IconButton(box, "play", MyFramework::LocalizedText("Смотреть видео"), "Watch")
                     .Size(kWatchWidth, theme::kControlHeight)
                     .At(0.0f, kWatchHeight)
                     .OnPress(offer, &Adv::View);
    offer.target = watch.Object().GetComponent<engine::ui::RectTransform>();

    auto decline = IconButton(box, "close", MyFramework::LocalizedText("Продолжить"), "Decline")
                       .Size(theme::kButtonWidth, theme::kControlHeight)
                       .Bottom(theme::kSpacing * 2.0f)
                       .Cancel()
                       .OnPress(offer, &Adv::Hide);
    Quiet(decline);
    holder.Object().SetActive(false);
    return offer;
}

}  // namespace vantrel::content
