// frame_ms_ui: a full screen of the theme's widgets (buttons, toggles, sliders, drop-downs,
// fields), two scroll lists that move every frame, and about 2,000 glyphs of Latin, Cyrillic,
// Chinese and Korean, drawn offscreen at 1280x720 with a read-back at the end of each frame.
// frame_ratio_ui is its ratio to frame_ms_reference, measured in the same run.
#include "figures.h"

#include "content/ui/widget_builders.h"
#include "engine/render/camera.h"
#include "engine/render/gl.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <string>

namespace {

using namespace vantrel::content;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr int kWarmUpFrames = 10;
// The timed part is 12 batches of 20 frames, 240 in all, after the 10 warm-up frames.
constexpr int kBatches = 12;
constexpr int kFramesPerBatch = 20;
constexpr int kGlyphTarget = 2000;

const char* const kPhrases[] = {"A drop of pond water under a bright light. ", "Капля прудовой воды под ярким светом. ",
                                "明亮灯光下的一滴池塘水。", "밝은 빛 아래 연못 물 한 방울. "};

// Counts UTF-8 characters other than spaces by skipping continuation bytes (10xxxxxx). The five
// Cyrillic letters of "Капля" take ten bytes and count as 5.
int Visible(const std::string& text) {
    int count = 0;
    for (unsigned char c : text) count += (c & 0xC0) != 0x80 && c != ' ';
    return count;
}

// Adds a list of striped rows and raises `glyphs` by the characters its labels really hold. Rows
// start 52 apart, so 30 of them need 1560 in a list 560 high, which leaves room to scroll.
void FillScrollList(engine::Object& parent, float x, int rows, int& glyphs) {
    auto list = ScrollList(parent).Size(300, 560).Anchor({0, 0}).Pivot({0, 0}).At(x, 40);
    list.ContentHeight(52.0f * float(rows));
    for (int i = 0; i < rows; ++i) {
        auto row = Panel(list.Content(), "Row").Row(44, 6).Top(4.0f + 52.0f * float(i)).Colour(i % 2 ? theme::kPanel : theme::kAccentSoft);
        std::string text = std::to_string(i + 1) + ". " + kPhrases[i % 4];
        // The cut is by bytes and can split a character, so the next steps remove trailing
        // continuation bytes and then a lead byte. Row 4 keeps only the first of the three bytes
        // of "울" at 40, and dropping it leaves 39 valid bytes. A multi-byte character at the end
        // goes even when it is whole.
        text.resize(std::min<std::size_t>(text.size(), 40));
        while (!text.empty() && (static_cast<unsigned char>(text.back()) & 0xC0) == 0x80) text.pop_back();
        if (!text.empty() && static_cast<unsigned char>(text.back()) >= 0xC0) text.pop_back();
        glyphs += Visible(text);
        Label(row, text).Fill(10).NoWrap().Style(theme::kCaption);
    }
}

// Owns a runtime with the whole test screen in it and redraws that screen on request. It makes no
// GL context, so one must be current before Draw is called.
class UiFrame {
public:
    UiFrame() {
        engine::ui::Canvas::SetScreenSize({kWidth, kHeight});
        engine::World& world = runtime.GetWorld();
        engine::Object& eye = world.CreateObject("Camera");
        eye.AddComponent<engine::Camera>().backgroundColour = {0.16f, 0.46f, 0.52f, 1.0f};
        eye.transform.SetPosition({0, 0, -10});
        auto canvas = ScreenCanvas(world);
        auto panel = Panel(canvas).Fill(16);
        int glyphs = 0;
        FillScrollList(panel, 24, 30, glyphs);
        FillScrollList(panel, 340, 30, glyphs);
        // Found by position: the two lists must stay the panel's first two children, so new
        // widgets belong after them.
        first = &panel.Object().Children()[0]->GetComponent<engine::ui::ScrollView>().Get();
        second = &panel.Object().Children()[1]->GetComponent<engine::ui::ScrollView>().Get();
        auto controls = Widget(panel, "Controls").Size(560, 600).Anchor({1, 1}).Pivot({1, 1}).At(-24, -24);
        const char* icons[] = {"play", "settings", "close", "globe", "heart", "star"};
        // Two columns 290 apart and three rows 68 apart: button 3 lands at x 290, y -68.
        for (int i = 0; i < 6; ++i)
            IconButton(controls, icons[i], kPhrases[i % 4]).Size(270, 56).Anchor({0, 1}).Pivot({0, 1}).At(float(i % 2) * 290.0f, -float(i / 2) * 68.0f);
        Toggle(controls, "Звук").Anchor({0, 1}).Pivot({0, 1}).At(0, -210).On(true);
        Slider(controls).Anchor({0, 1}).Pivot({0, 1}).At(290, -218).Range(0, 100).Value(40);
        Dropdown(controls).Anchor({0, 1}).Pivot({0, 1}).At(0, -272).Options({"English", "Русский", "中文", "한국어"});
        InputField(controls, "이름").Anchor({0, 1}).Pivot({0, 1}).At(290, -272);
        // The rest of the glyphs in wrapped paragraphs.
        std::string paragraph;
        // Whole phrases are added until the lists and the paragraph together reach 2,000, so the
        // total can pass it by less than one phrase. The lists must be filled first, and the texts
        // of the other controls are not counted.
        for (int i = 0; glyphs + Visible(paragraph) < kGlyphTarget; ++i) paragraph += kPhrases[i % 4];
        auto box = Panel(controls, "Paragraph").Size(560, 270).Anchor({0, 0}).Pivot({0, 0}).At(0, 0).Colour(theme::kPanelRaised);
        Label(box, paragraph).Fill(10).Style(11.0f).Valign(engine::ui::VerticalAlignment::Top);
        runtime.RunFrame();
    }
    ~UiFrame() { runtime.Quit(); }

    void Draw(engine::Renderer& renderer) {
        // Both lists glide back and forth, so layout and clipping change every frame.
        ++frame;
        // Maps the sine to 0..1, about 126 frames for a full swing. It follows the frame count and
        // not the time, so each run scrolls through the same positions however fast it draws.
        float t = 0.5f + 0.5f * std::sin(float(frame) * 0.05f);
        first->SetNormalisedPositionWithoutNotify({0, t});
        second->SetNormalisedPositionWithoutNotify({0, 1.0f - t});
        runtime.RunFrame();
        engine::RenderSystem::RenderFrame(renderer, kWidth, kHeight, float(runtime.Time().Time()));
        unsigned char pixel[4];
        // Reading even one pixel back makes the call wait until the frame is drawn; without it the
        // timing could cover little more than queuing the commands.
        glReadPixels(0, 0, 1, 1, GL_RGBA, GL_UNSIGNED_BYTE, pixel);
    }

private:
    // Must stay above `runtime`, which is constructed from it.
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    engine::ui::ScrollView* first = nullptr;
    engine::ui::ScrollView* second = nullptr;
    int frame = 0;
};

// Times a batch and not single frames, which evens out the differences between scroll positions.
double MillisecondsPerFrame(UiFrame& ui, engine::Renderer& renderer) {
    auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kFramesPerBatch; ++i) ui.Draw(renderer);
    std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
    return elapsed.count() / kFramesPerBatch;
}

}  // namespace

VANTREL_FIGURE(frame_ms_ui) {
    // The reference figure opens the offscreen window whose context this frame draws with.
    if (bench::Figure("frame_ms_reference") <= 0.0) return 0.0;
    engine::Renderer renderer;
    UiFrame ui;
    for (int i = 0; i < kWarmUpFrames; ++i) ui.Draw(renderer);
    // The fastest batch is kept because other work on the machine can only add time; the starting
    // value is just larger than any real batch.
    double best = 1e9;
    for (int batch = 0; batch < kBatches; ++batch) best = std::min(best, MillisecondsPerFrame(ui, renderer));
    return best;
}

// Gives 0 when there is no usable reference, which also avoids dividing by zero.
VANTREL_FIGURE(frame_ratio_ui) {
    double reference = bench::Figure("frame_ms_reference");
    return reference > 0.0 ? bench::Figure("frame_ms_ui") / reference : 0.0;
}
