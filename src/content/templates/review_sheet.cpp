/*
 * Builds the star-rating sheet and carries its answer to the rating service. A press ends in
 * Answer, which passes the number of stars on once; OnFrame watches the service and removes the
 * sheet when it is no longer shown. The service thus decides how long the sheet lives.
 */
#include "content/templates/service_windows.h"

#include <array>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/xml_io.h"
#include "ui/services/review_prompt.h"

namespace vantrel::content {
namespace {

constexpr float kSheetWidth = 620.0f;
constexpr float kSheetHeight = 300.0f;
constexpr float kStarSize = 72.0f;
constexpr float kStarGap = 16.0f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

}  // namespace

void ReviewSheetPanel::OnFrame() {
    // Answer does not destroy the sheet itself; the object goes on the first frame that finds
    // SheetShown false.
    if (!AppRating::Service()->SheetShown()) engine::Destroy(GetObject());
}

void ReviewSheetPanel::Answer(int stars) {
    if (answered) return;  // one answer for one sheet
    // Set before the call, so a press arriving while the service handles the answer is already
    // ignored.
    answered = true;
    AppRating::Service()->Answer(stars);
}

/// The store's sheet, as it comes up over the game: a row of five stars and "Not now".
engine::Object& BuildReviewSheet(engine::World& world) {
    auto canvas = ScreenCanvas(world, std::string(AppRating::kSheetTemplate)).Order(kReviewSheetOrder);
    // Keeps the sheet through a scene change, so it stays until the service ends it.
    canvas.Object().DontDestroyOnLoad();
    auto& panel = canvas.Object().AddComponent<ReviewSheetPanel>();
    const engine::Ref<ReviewSheetPanel> sheet(panel);
    Shade(canvas);
    // Anchored and pivoted at the bottom middle, so the sheet stands on the lower edge of the
    // screen.
    auto box =
        Panel(canvas, "Sheet").Size(kSheetWidth, kSheetHeight).Colour(theme::kPopup).Anchor({0.5f, 0.0f}).Pivot({0.5f, 0.0f});
    box.At(0.0f, theme::kSpacing * 2.0f);
    Label(box, Text("Оцените Vantrel"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(44.0f, theme::kSpacing * 2.0f)
        .Top(theme::kSpacing * 2.0f);
    Label(box, Text("Поставьте звёзды: отзыв увидят другие игроки"), "Hint")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Row(28.0f, theme::kSpacing * 2.0f)
        .Top(theme::kSpacing * 2.0f + 46.0f);
    using Press = void (ReviewSheetPanel::*)();
    // A press handler takes no argument, so each star has its own method; the order here must
    // match the stars from left to right.
    const std::array<Press, 5> presses{&ReviewSheetPanel::Star1, &ReviewSheetPanel::Star2, &ReviewSheetPanel::Star3,
                                       &ReviewSheetPanel::Star4, &ReviewSheetPanel::Star5};
    auto stars = Widget(box, "Stars").Size(5.0f * kStarSize + 4.0f * kStarGap, kStarSize).At(0.0f, -6.0f);
    for (std::size_t i = 0; i < presses.size(); ++i) {
        // One step is 72 + 16 = 88, which puts the centres at -176, -88, 0, 88 and 176. The outer
        // stars end at 176 + 36 = 212, half of the row's 424.
        const float x = (static_cast<float>(i) - 2.0f) * (kStarSize + kStarGap);
        auto star = TextButton(stars, "", "Star" + std::to_string(i + 1)).Size(kStarSize, kStarSize).At(x, 0.0f);
        star.Colour(theme::kPanelRaised).OnPress(sheet, presses[i]);
        Icon(star, "star", kStarSize * 0.7f).Colour(theme::kWarm);
    }
    auto later = TextButton(box, Text("Не сейчас"), "NotNow")
                     .Size(theme::kButtonWidth, theme::kControlHeight)
                     .Bottom(theme::kSpacing * 2.0f)
                     .Cancel()
                     .OnPress(sheet, &ReviewSheetPanel::Dismiss);
    Quiet(later);
    return canvas;
}

}  // namespace vantrel::content
