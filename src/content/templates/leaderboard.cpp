/*
 * Shows the player's scores in a modal window. The builder makes the scores label empty and hands
 * it to the LeaderboardPanel on the canvas root; OnStart then fills it from the cloud service. The
 * list is read once, so scores that change while the window is open do not appear in it.
 */
#include "content/templates/service_windows.h"

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "framework/core/game_constants.h"
#include "framework/text/xml_io.h"
#include "storage/cloud/cloud.h"

namespace vantrel::content {
namespace {

constexpr float kBoxWidth = 600.0f;
constexpr float kBoxHeight = 340.0f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

}  // namespace

// Without a label it returns before asking the service for anything. An empty result shows a
// message in place of the list.
void LeaderboardPanel::OnStart() {
    engine::ui::Text* shown = scores.TryGet();
    if (!shown) return;
    const auto boards = Cloud::Service()->Scores();
    if (boards.empty()) {
        shown->SetText(Text("Пока нет результатов"));
        return;
    }
    std::string lines;
    for (const auto& [board, score] : boards) {
        // The break goes before each line but the first, so the text has no blank line at its end.
        if (!lines.empty()) lines += "\n";
        // Boards count from 0 but are shown from 1: board 0 with score 120 reads as number 1, then
        // 120.
        lines += Text("Таблица") + " " + std::to_string(board + 1) + ": " + std::to_string(score);
    }
    shown->SetText(lines);
}

void LeaderboardPanel::Close() {
    MyFramework::GameConstants::PlayPressButtonSound();
    // The component sits on the canvas root, so this removes the shade and box too.
    engine::Destroy(GetObject());
}

/// The games service's leaderboard screen: the player's own scores of this run.
engine::Object& BuildLeaderboard(engine::World& world) {
    auto canvas = ScreenCanvas(world, "Leaderboard").Order(kServiceWindowOrder);
    auto& panel = canvas.Object().AddComponent<LeaderboardPanel>();
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight);
    auto title = Widget(box, "Title").Row(52.0f, theme::kSpacing * 2.0f).Top(theme::kSpacing * 2.0f);
    Icon(title, "star", 34.0f).Colour(theme::kWarm).Left(0.0f);
    auto heading = Label(title, Text("Таблица лидеров"), "Text").Style(theme::kTitle).Bold().NoWrap().Fill();
    heading.Rect().SetOffsets({46.0f, 0.0f}, {0.0f, 0.0f});
    auto scores = Label(box, "", "Scores").Style(theme::kBody).Align(engine::TextAlignment::Centre);
    scores.Anchor({0.0f, 0.0f}, {1.0f, 1.0f});
    // The bottom inset clears the close button, which starts two spacings up, and leaves two more
    // above it.
    scores.Rect().SetOffsets({32.0f, theme::kControlHeight + theme::kSpacing * 4.0f}, {-32.0f, -88.0f});
    panel.scores = engine::Ref<engine::ui::Text>(scores.Text());
    IconButton(box, "close", Text("Закрыть"), "Close")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(theme::kSpacing * 2.0f)
        .Cancel()
        .OnPress(engine::Ref<LeaderboardPanel>(panel), &LeaderboardPanel::Close);
    return canvas;
}

}  // namespace vantrel::content
