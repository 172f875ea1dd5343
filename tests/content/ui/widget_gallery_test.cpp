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

// Fills one canvas with a single large panel: buttons at the left, value controls in the middle, a
// scrolling list at the right and a paragraph along the bottom. The test later finds the dropdown
// and the input field by object path, so renaming or re-parenting them here breaks those lookups.
void BuildGallery(World& world) {
    Object& backdrop = world.CreateObject("Backdrop");
    Camera& camera = backdrop.AddComponent<Camera>();
    camera.backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
    backdrop.transform.SetPosition({0, 0, -10});

    auto canvas = ScreenCanvas(world);
    auto panel = Panel(canvas).Size(1180, 640);
    Label(panel, "Widgets").Style(theme::kHeading).Bold().Row(56, 32).Top(20).Align(TextAlignment::Left);

    // Anchor and pivot both sit at the top-left corner, so x runs right and a negative y runs
    // down. The builder is returned, which lets a call such as Colour() or Range() follow the
    // placing.
    auto at = [](auto builder, float x, float y) { return builder.Anchor({0, 1}).Pivot({0, 1}).At(x, y); };
    at(IconButton(panel, "play", "Play"), 32, -96);
    at(IconButton(panel, "settings", "Settings"), 32, -164);
    at(IconButton(panel, "close", "Delete"), 32, -232).Colour(theme::kDanger);
    at(TextButton(panel, "Disabled"), 32, -300).Interactable(false);
    const char* icons[] = {"globe", "heart", "plus", "back"};
    const glm::vec4 tints[] = {theme::kAccent, theme::kWarm, theme::kPositive, theme::kAccent};
    // The four icon buttons stand 64 apart, so the last one (i = 3) starts at x = 32 + 192 = 224.
    for (int i = 0; i < 4; ++i) at(IconButton(panel, icons[i], ""), 32.0f + 64.0f * float(i), -374).Colour(tints[i]);

    at(Toggle(panel, "Sound"), 328, -96).On(true);
    at(Toggle(panel, "Звук"), 328, -164);
    at(Slider(panel), 328, -240).Range(0, 100).Value(65);
    at(Dropdown(panel), 328, -300).Options({"English", "Русский", "中文", "한국어"}).Value(1);
    at(InputField(panel, "Creature name"), 328, -374);

    auto list = ScrollList(panel).Size(500, 344).Anchor({1, 1}).Pivot({1, 1}).At(-32, -96);
    const char* lines[] = {"The quick brown fox swims past.", "Съешь ещё этих мягких булок.", "微生物在池塘里游泳。",
                           "작은 생물이 연못에서 헤엄친다.", "A drop of pond water", "Капля прудовой воды", "一滴池塘水",
                           "연못 물 한 방울", "Jaws, spikes and fins", "Челюсти, шипы и плавники"};
    // Ten rows at a pitch of 56 make 560 of content in a list 344 high, so the lower rows lie
    // outside the view until it scrolls. The last row starts at 4 + 56 * 9 = 508.
    list.ContentHeight(56.0f * 10.0f);
    for (int i = 0; i < 10; ++i) {
        auto row = Panel(list.Content(), "Row").Row(48, 8).Top(4.0f + 56.0f * float(i)).Colour(i % 2 ? theme::kPanel : theme::kAccentSoft);
        Label(row, lines[i]).Fill(14).NoWrap();
    }

    auto text = Panel(panel, "Paragraph").Size(1116, 150).Anchor({0.5f, 0}).Pivot({0.5f, 0}).At(0, 32).Colour(theme::kPanelRaised);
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
    // The same widgets are laid out anew for each size. The brightness areas are fractions of the
    // picture, so one pair of patches, the middle and a corner, serves every shape of screen.
    for (glm::ivec2 size : sizes) {
        // The screen size is shared by every canvas and has to be set before the frame runs, or
        // the picture would show the layout of the previous size.
        ui::Canvas::SetScreenSize(size);
        Frames(1);
        // Without the reset the draw calls of the earlier sizes would count against this picture's
        // limit of 24.
        renderer.ResetStatistics();
        platform::Image shot = RenderSystem::Screenshot(renderer, size.x, size.y, 0.0f);
        testing_render::SaveScreenshot(shot, "ui-gallery-" + std::to_string(size.x) + "x" + std::to_string(size.y));
        EXPECT_LE(renderer.DrawCalls(), 24) << size.x << "x" << size.y;
        // The dark panel is there, darker than the water around it.
        EXPECT_LT(testing_render::BrightnessOf(shot, {0.45f, 0.45f, 0.1f, 0.1f}),
                  testing_render::BrightnessOf(shot, {0.0f, 0.0f, 0.02f, 0.02f}));
    }
    // A character that the fonts lack would leave a picture that still passes the brightness
    // check, so each text is asked for its missing glyphs.
    for (const Ref<Text>& text : world().Find("Canvas")->GetComponentsInChildren<Text>())
        EXPECT_EQ(text->MissingGlyphs(), 0) << text->GetText();

    // An open list over the widgets below it, and a field being typed in with a selection.
    ui::Canvas::SetScreenSize({1280, 720});
    world().Find("Canvas/Panel/Dropdown")->GetComponent<ui::Dropdown>()->Open();
    auto field = world().Find("Canvas/Panel/InputField")->GetComponent<ui::InputField>();
    field->SetTextWithoutNotify("Бублик");
    // The text is set before the field takes focus, and typing then adds to its end: "Бублик" and
    // "-2" give "Бублик-2". Had typing replaced the old text, the last check would see only "-2".
    field->Focus();
    field->Type("-2");
    Frames(1);
    platform::Image open = RenderSystem::Screenshot(renderer, 1280, 720, 0.0f);
    testing_render::SaveScreenshot(open, "ui-gallery-open-list");
    EXPECT_EQ(field->GetText(), "Бублик-2");
}

}  // namespace
}  // namespace vantrel::content
