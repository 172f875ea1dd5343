/*
 * Builds a two-choice prompt on its own canvas and leaves it hidden. The canvas object carries the
 * GrowthPrompt component, while the panel below it carries Perst, whose Skip and Go answer the two
 * buttons. The watcher gets a reference to Perst as the last step, and the caller gets the
 * watcher.
 */
#include "content/ui/growth_prompt.h"

#include "content/templates/screen_templates.h"
#include "content/templates/service_windows.h"
#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/text/localization.h"
#include "ui/screens/perst.h"

namespace vantrel::content {
namespace {

using MyFramework::LocalizedText;

constexpr float kBoxWidth = 640.0f;
constexpr float kBoxHeight = 300.0f;
// Two choices take 540 of the box's 640 units, leaving 100 for the gap and the sides.
constexpr float kChoiceWidth = 270.0f;
/// Above the pause menu's canvas, under the message boxes.
constexpr int kPromptOrder = kMessageBoxOrder - 5;

}  // namespace

screens::GrowthPrompt& AddGrowthPrompt(engine::World& world) {
    auto canvas = ScreenCanvas(world, "GrowthPromptCanvas").Order(kPromptOrder);
    auto& watcher = canvas.Object().AddComponent<screens::GrowthPrompt>();

    auto panel = Widget(canvas, "Perst").Fill();
    auto& prompt = panel.Object().AddComponent<screens::Perst>();
    Shade(panel);
    auto box = Panel(panel, "Box").Size(kBoxWidth, kBoxHeight).Colour(theme::kPopup);
    Icon(box, "globe", 48.0f).Colour(theme::kAccent).Top(22.0f);
    Label(box, LocalizedText("Новый уровень"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(44.0f, theme::kSpacing * 2.0f)
        .Top(80.0f);
    Label(box, LocalizedText("Новые планеты"), "Text")
        .Style(theme::kBody)
        .Colour(theme::kTextMuted)
        .Align(engine::TextAlignment::Centre)
        .Row(64.0f, theme::kSpacing * 3.0f)
        .Top(128.0f);
    auto stay = IconButton(box, "play", LocalizedText("Плыть дальше"), "Skip");
    // Both buttons are anchored to the box's bottom centre. This one's right edge and the other's
    // left edge each stand half a spacing from the middle, so the gap is one spacing.
    stay.Size(kChoiceWidth, theme::kControlHeight)
        .Anchor({0.5f, 0.0f})
        .Pivot({1.0f, 0.0f})
        .At(-theme::kSpacing * 0.5f, 24.0f)
        .Cancel()
        .OnPress(prompt, &screens::Perst::Skip);
    Quiet(stay);
    IconButton(box, "globe", LocalizedText("Вселенная"), "Go")
        .Size(kChoiceWidth, theme::kControlHeight)
        .Anchor({0.5f, 0.0f})
        .Pivot({0.0f, 0.0f})
        .At(theme::kSpacing * 0.5f, 24.0f)
        .OnPress(prompt, &screens::Perst::Go);
    // Hides the panel only; the canvas object with the watcher is not switched off.
    panel.Object().SetActive(false);
    watcher.prompt = engine::Ref<screens::Perst>(prompt);
    return watcher;
}

}  // namespace vantrel::content
