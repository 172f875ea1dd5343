// The About ring's credits page ("Credits"): the music and the open-source libraries the game is
// built with, on a page that scrolls by the slider "SliderPos" beside it, or by the mouse wheel
// over it, when it is longer than its panel.

#include "content/templates/service_windows.h"

#include <array>
#include <string>

#include "content/ui/theme.h"
#include "content/ui/widget_builders.h"
#include "engine/ui/rect_mask.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/scroll_pos.h"
#include "ui/services/small_windows.h"

namespace vantrel::content {
namespace {

constexpr float kBoxWidth = 760.0f;
constexpr float kBoxHeight = 560.0f;
constexpr float kViewWidth = 660.0f;
constexpr float kViewHeight = 360.0f;
constexpr float kSliderWidth = 40.0f;

std::string Text(std::string_view key) { return MyFramework::XmlIO::ReadString("texts", key, "text"); }

/// The page's text: the music, then the libraries with their licences (names as their authors
/// write them), then the thanks.
std::string PageText() {
    static constexpr std::array<const char*, 18> kLibraries{"SDL2, SDL2_mixer — zlib",
                                                            "FreeType — FreeType Licence",
                                                            "HarfBuzz — MIT",
                                                            "Fontconfig — MIT",
                                                            "Box2D — MIT",
                                                            "Bullet Physics — zlib",
                                                            "GLM — MIT",
                                                            "meshoptimizer — MIT",
                                                            "Clipper — Boost",
                                                            "ENet — MIT",
                                                            "pugixml — MIT",
                                                            "toml++ — MIT",
                                                            "JSON for Modern C++ — MIT",
                                                            "{fmt} — MIT",
                                                            "libcurl — curl",
                                                            "SQLite — public domain",
                                                            "zlib, libpng, libjpeg-turbo",
                                                            "CLI11, libpq (server) — BSD, PostgreSQL"};
    std::string page = Text("Музыкальное сопровождение") + "\n\n" + Text("Открытые библиотеки") + "\n";
    for (const char* library : kLibraries) page += std::string("\n") + library;
    page += "\n\n" + Text("Спасибо за игру!");
    return page;
}

}  // namespace

engine::Object& BuildCreditsPage(engine::World& world) {
    auto canvas = ScreenCanvas(world, "Credits").Order(kServiceWindowOrder);
    auto& close = canvas.Object().AddComponent<CloseWindow>();
    Shade(canvas);
    auto box = Panel(canvas, "Box").Size(kBoxWidth, kBoxHeight);
    Label(box, Text("Об игре"), "Title")
        .Style(theme::kTitle)
        .Bold()
        .Align(engine::TextAlignment::Centre)
        .Row(48.0f, 24.0f)
        .Top(20.0f);

    auto view = Widget(box, "View").Size(kViewWidth, kViewHeight).At(-kSliderWidth * 0.5f, 10.0f);
    view.Object().AddComponent<engine::ui::RectMask>();
    auto page = Label(view, PageText(), "Page")
                    .Style(theme::kBody)
                    .Valign(engine::ui::VerticalAlignment::Top)
                    .Size(kViewWidth - theme::kSpacing * 2.0f, 10.0f)
                    .Anchor({0.5f, 1.0f})
                    .Pivot({0.5f, 1.0f})
                    .At(0.0f, 0.0f)
                    .FitHeight();
    page.Rect().sizeDelta.y += theme::kBody;  // room for a line that wraps differently at another screen size
    page.Object().AddComponent<MyFramework::ScrollPos>();
    page.Text().raycastTarget = true;  // the wheel over the page scrolls it

    // The slider runs from the page's top (at its top end) to its bottom; only a page longer
    // than its panel has one.
    const float overflow = page.Rect().sizeDelta.y - kViewHeight;
    auto slider = Slider(box, MyFramework::ScrollPos::kSliderName)
                      .Size(kSliderWidth, kViewHeight)
                      .At(kViewWidth * 0.5f + theme::kSpacing, 10.0f)
                      .Range(overflow > 0.0f ? overflow : 0.0f, 0.0f)
                      .Value(0.0f);
    engine::ui::Slider& scroll = slider.Slider();
    scroll.vertical = true;
    if (auto track = slider.Object().Find("Track")) {
        auto rect = track->GetComponent<engine::ui::RectTransform>();
        rect->SetAnchors({0.5f, 0.0f}, {0.5f, 1.0f});
        rect->sizeDelta = {12.0f, 0.0f};
    }
    if (engine::ui::RectTransform* fill = scroll.fillRect.TryGet()) fill->SetAnchors({0.0f, 0.0f}, {1.0f, 0.0f});
    scroll.SetValueWithoutNotify(0.0f);
    slider.Object().SetActive(overflow > 0.0f);

    IconButton(box, "close", Text("Закрыть"), "Close")
        .Size(theme::kButtonWidth, theme::kControlHeight)
        .Bottom(theme::kSpacing * 2.0f)
        .Cancel()
        .OnPress(engine::Ref<CloseWindow>(close), &CloseWindow::Close);
    return canvas;
}

}  // namespace vantrel::content
