/*
 * Builds a pop-up on its own canvas, and a button on the editor's canvas that opens it. The
 * behaviour component goes onto the camera first, because the name field, the Close button and the
 * opening button all bind to it as they are made. References to the finished widgets are then
 * stored in it, the texts are fitted, and the pop-up is switched off until it is asked for.
 */
#include "content/editor/panels_info.h"

#include "content/editor/panels_fit.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/ui/image.h"
#include "framework/ui-effects/fade_panel.h"
#include "framework/ui-effects/message_texts.h"

#include <string>

namespace vantrel::content::editor {
namespace {

using MyFramework::message_texts::LookUp;
using vantrel::editor::PanelDos;
using vantrel::editor::StatsPanel;

constexpr float kWidth = 620.0f;
constexpr float kHeight = 640.0f;
constexpr float kBarPanelHeight = 80.0f;
// Kept as a float and cast to int where the input field takes its limit.
constexpr float kNameLimit = 20;
/// Above the editor's panels, below message boxes.
constexpr int kInfoOrder = 55;

/// One achievement bar: title and level on the left, progress on the right, the bar, the bonus.
engine::Object& AddAchievement(engine::Object& parent, int index, float width) {
    auto panel = Panel(parent, "Achievement" + std::to_string(index)).Colour(theme::kPanelRaised).Size(width, kBarPanelHeight);
    // Bars hang from the panel's top edge at a pitch of 88: index 0 starts at -190 and index 3 at
    // -454, ending at -534. The panel is 640 high, so 106 units remain below for the Close button;
    // a fifth bar would run into it.
    panel.Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, -190.0f - float(index) * (kBarPanelHeight + 8.0f));
    const float inner = width - 2 * theme::kSpacing;
    auto& dos = panel.Object().AddComponent<PanelDos>();
    // Title and progress share one row as 65 and 35 percent of the inner width, so they meet
    // without overlapping. Both start empty, so FitTexts only makes room for a line here and does
    // not shrink what is written later.
    auto title = Label(panel, "", "LevelUkus").Style(theme::kBody).Bold().NoWrap().Size(inner * 0.65f, 28.0f);
    title.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(theme::kSpacing, -8.0f);
    auto next = Label(panel, "", "NextUkus")
                    .Style(theme::kCaption)
                    .Colour(theme::kTextMuted)
                    .Align(engine::TextAlignment::Right)
                    .NoWrap();
    next.Size(inner * 0.35f, 28.0f).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-theme::kSpacing, -8.0f);
    auto track =
        Panel(panel, "Track").Colour(theme::kTrack).Size(inner, 14.0f).Anchor({0.5f, 1.0f}).Pivot({0.5f, 1.0f}).At(0.0f, -40.0f);
    auto fill = Widget(track, "Mask").Fill(2.0f);
    auto& image = fill.Object().AddComponent<engine::ui::Image>();
    // A filled image shows progress through fillAmount, from 0 for empty to 1 for full, so the bar
    // moves without its rectangle being resized.
    image.type = engine::ui::ImageType::Filled;
    image.fillMethod = engine::ui::FillMethod::Horizontal;
    image.fillAmount = 0.0f;
    image.colour = theme::kAccent;
    image.raycastTarget = false;
    auto bonus = Label(panel, "", "Bonus").Style(theme::kCaption).Colour(theme::kPositive).NoWrap().Size(inner, 24.0f);
    bonus.Anchor({0.0f, 0.0f}).Pivot({0.0f, 0.0f}).At(theme::kSpacing, 6.0f);
    // PanelDos reaches its widgets only through these references, not by object name.
    dos.LevelUkus = engine::Ref<engine::ui::Text>(&title.Text());
    dos.NextUkus = engine::Ref<engine::ui::Text>(&next.Text());
    dos.bonus = engine::Ref<engine::ui::Text>(&bonus.Text());
    dos.MaskImg = engine::Ref<engine::ui::Image>(&image);
    // The bar starts hidden. FitTexts still reaches its labels, since it looks at inactive objects
    // too.
    panel.Object().SetActive(false);
    return panel.Object();
}

}  // namespace

engine::Ref<StatsPanel> BuildInfoPanel(engine::Object& canvas, engine::Object& camera) {
    auto& stats = camera.AddComponent<StatsPanel>();

    auto screen = ScreenCanvas(canvas.GetWorld(), "CreatureInfo").Order(kInfoOrder);
    Shade(screen);
    auto panel = Panel(screen, "Panel").Colour(theme::kPopup).Size(kWidth, kHeight);
    // Two spacings of margin on either side; the bars get this same width.
    const float inner = kWidth - 4 * theme::kSpacing;
    // The field is 60 short of the inner width, which leaves the right end of the row to the edit
    // icon.
    auto name =
        InputField(panel, LookUp("Имя существа"), "Name").Limit(int(kNameLimit)).Size(inner - 60.0f, theme::kControlHeight);
    name.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(2 * theme::kSpacing, -2 * theme::kSpacing);
    name.Field().AddSubmitListener(engine::Callback<std::string>(engine::Ref<StatsPanel>(&stats), &StatsPanel::NameSubmitted));
    Icon(panel, "edit", theme::kIconSize)
        .Colour(theme::kTextMuted)
        .Anchor({1.0f, 1.0f})
        .Pivot({1.0f, 1.0f})
        .At(-2 * theme::kSpacing - 14.0f, -2 * theme::kSpacing - 14.0f);
    auto age = Label(panel, "", "Age").Style(theme::kBody).NoWrap().Size(inner * 0.5f, 32.0f);
    age.Anchor({0.0f, 1.0f}).Pivot({0.0f, 1.0f}).At(2 * theme::kSpacing, -90.0f);
    auto diet =
        Label(panel, "", "Diet").Style(theme::kBody).Bold().Colour(theme::kWarm).Align(engine::TextAlignment::Right).NoWrap();
    diet.Size(inner * 0.5f, 32.0f).Anchor({1.0f, 1.0f}).Pivot({1.0f, 1.0f}).At(-2 * theme::kSpacing, -90.0f);
    Label(panel, LookUp("Достижения"), "Heading")
        .Style(theme::kCaption)
        .Colour(theme::kTextMuted)
        .NoWrap()
        .Size(inner, 28.0f)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(2 * theme::kSpacing, -150.0f);
    // The list order is the order on screen from top to bottom, so panelsList[0] is the uppermost
    // bar.
    for (int b = 0; b < 4; ++b) stats.panelsList.push_back(AddAchievement(panel, b, inner).SelfRef());
    TextButton(panel, LookUp("Закрыть"), "Close")
        .Cancel()
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(2 * theme::kSpacing)
        .OnPress(stats, &StatsPanel::off);

    // Parented to the editor's canvas rather than to the pop-up, so it stays visible while the
    // pop-up is inactive. For the same reason the FitTexts call below does not cover it.
    IconButton(canvas, "star", LookUp("Существо"), "InfoButton")
        .Size(theme::kButtonWidth - 40.0f, theme::kControlHeight)
        .Anchor({0.0f, 1.0f})
        .Pivot({0.0f, 1.0f})
        .At(300.0f + 2 * theme::kSpacing, -2 * theme::kSpacing)
        .OnPress(stats, &StatsPanel::on);

    screen.Object().AddComponent<MyFramework::ViewImages>();
    // The listeners above are already wired while these fields are still unset, so the panel's
    // start-up has to run after this function has returned.
    stats.col = screen.Object().SelfRef();
    stats.rect = panel.Object().GetComponent<engine::ui::RectTransform>();
    stats.nameF = engine::Ref<engine::ui::InputField>(&name.Field());
    stats.age = engine::Ref<engine::ui::Text>(&age.Text());
    stats.typeMob = engine::Ref<engine::ui::Text>(&diet.Text());
    // Has to come after the last label is added, since it measures the texts that exist at this
    // moment.
    FitTexts(screen.Object());
    screen.Object().SetActive(false);
    return engine::Ref<StatsPanel>(&stats);
}

}  // namespace vantrel::content::editor
