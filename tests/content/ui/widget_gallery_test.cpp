// The theme's widgets on one screen, drawn at the three screen sizes that the game must look
// right at, in Latin, Cyrillic, Chinese and Korean. The pictures go to build/screens/ for people
// to judge; the test checks that each was drawn in few draws and that text did not go missing.
#include "content/ui/widget_builders.h"

#include "content/ui/ui_sprites.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

using namespace engine;
using engine::ui::Text;

void BuildGallery(World& world) {
    Object& backdrop = world.CreateObject("Backdrop");
    Camera& camera = backdrop.AddComponent<Camera>();
    camera.backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
    backdrop.transform.SetPosition({0, 0, -10});

    auto canvas = ScreenCanvas(world);
    auto panel = Panel(canvas).Size(1180, 640);
    Label(panel, "Widgets").Style(theme::kHeading).Bold().Row(56, 32).Top(20).Align(TextAlignment::Left);

    auto buttons = Widget(panel, "Buttons").Size(560, 300).Anchor({0, 1}).Pivot({0, 1}).At(32, -96);
    IconButton(buttons, "play", "Play").Anchor({0, 1}).Pivot({0, 1}).At(0, 0);
    IconButton(buttons, "settings", "Settings").Anchor({0, 1}).Pivot({0, 1}).At(240, 0);
    IconButton(buttons, "close", "Delete").Anchor({0, 1}).Pivot({0, 1}).At(0, -72).Colour(theme::kDanger);
    TextButton(buttons, "Disabled").Anchor({0, 1}).Pivot({0, 1}).At(240, -72).Interactable(false);
    IconButton(buttons, "globe", "").Anchor({0, 1}).Pivot({0, 1}).At(0, -144);
    IconButton(buttons, "heart", "").Anchor({0, 1}).Pivot({0, 1}).At(72, -144).Colour(theme::kWarm);
    IconButton(buttons, "plus", "").Anchor({0, 1}).Pivot({0, 1}).At(144, -144).Colour(theme::kPositive);
    IconButton(buttons, "back", "").Anchor({0, 1}).Pivot({0, 1}).At(216, -144);

    auto scripts = Panel(panel, "Scripts").Size(520, 300).Anchor({1, 1}).Pivot({1, 1}).At(-32, -96).Colour(theme::kPanelRaised);
    const char* lines[] = {"The quick brown fox swims past.", "Съешь ещё этих мягких булок.", "微生物在池塘里游泳。",
                           "작은 생물이 연못에서 헤엄친다."};
    for (int i = 0; i < 4; ++i)
        Label(scripts, lines[i]).Row(48, 20).Top(20.0f + 64.0f * float(i)).NoWrap();

    auto text = Panel(panel, "Paragraph").Size(1116, 170).Anchor({0.5f, 0}).Pivot({0.5f, 0}).At(0, 32).Colour(theme::kPanelRaised);
    Label(text, "<b>Rich text</b> wraps inside its box: <color=#FFCC5C>warm</color>, <size=30>larger</size> and "
                "plain words, with the height the text needs. Длинная строка переносится по словам, "
                "中文按字换行，한국어도 줄을 바꾼다.")
        .Fill(20)
        .Rich()
        .Valign(ui::VerticalAlignment::Top);
}

class WidgetGallery : public engine_test::RuntimeFixture {};

TEST_F(WidgetGallery, LooksRightAtEveryScreenSize) {
    testing_render::OffscreenWindow();
    BuildGallery(world());
    Renderer renderer;
    const glm::ivec2 sizes[] = {{1280, 720}, {1024, 768}, {2340, 1080}};
    for (glm::ivec2 size : sizes) {
        ui::Canvas::SetScreenSize(size);
        Frames(1);
        renderer.ResetStatistics();
        engine::Image shot = RenderSystem::Screenshot(renderer, size.x, size.y, 0.0f);
        testing_render::SaveScreenshot(shot, "ui-gallery-" + std::to_string(size.x) + "x" + std::to_string(size.y));
        EXPECT_LE(renderer.DrawCalls(), 24) << size.x << "x" << size.y;
        // The dark panel is there, darker than the water around it.
        EXPECT_LT(testing_render::BrightnessOf(shot, {0.45f, 0.45f, 0.1f, 0.1f}),
                  testing_render::BrightnessOf(shot, {0.0f, 0.0f, 0.02f, 0.02f}));
    }
    for (const Ref<Text>& text : world().Find("Canvas")->GetComponentsInChildren<Text>())
        EXPECT_EQ(text->MissingGlyphs(), 0) << text->GetText();
}

}  // namespace
}  // namespace vantrel::content
