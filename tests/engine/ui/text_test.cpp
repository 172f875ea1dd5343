/*
 * Measures text as it is laid out and as it is drawn: wrapping, preferred size, alignment,
 * fallback glyphs and independence from the screen's resolution. MakeText builds a canvas with one
 * text box and keeps the canvas for InkSpan, which refreshes it and finds the leftmost and
 * rightmost drawn vertex. Call MakeText first, and call InkSpan again after every change, since
 * its result describes only the last refresh.
 */
#include "engine/ui/text.h"

#include "engine/ui/canvas.h"
#include "support/runtime_fixture.h"

#include <algorithm>

namespace engine::ui {
namespace {

class TextTest : public engine_test::RuntimeFixture {
protected:
    Text& MakeText(glm::vec2 size, std::string value) {
        Object& root = world().CreateObject("Canvas");
        root.AddComponent<Canvas>();
        // Kept as a plain pointer for InkSpan; a second MakeText would point it at the newer
        // canvas.
        canvas = root.GetComponent<Canvas>().TryGet();
        Object& object = world().CreateObject("Text", &root);
        auto& rect = object.AddComponent<RectTransform>();
        rect.SetAnchors({0, 0}, {0, 0});
        rect.pivot = {0, 0};
        // The box's left edge is at 100 and its right edge at 100 plus the width, which the
        // alignment checks rely on.
        rect.anchoredPosition = {100, 100};
        rect.sizeDelta = size;
        Text& text = object.AddComponent<Text>();
        text.SetText(std::move(value));
        return text;
    }
    // The horizontal extent of the drawn glyphs, in canvas units.
    std::pair<float, float> InkSpan() {
        canvas->Refresh();
        // Starting values beyond any real position. If no glyph is drawn they come back unchanged,
        // with low above high.
        float low = 1e9f, high = -1e9f;
        for (const UiRun& run : canvas->Quads().Runs())
            for (const UiVertex& v : run.vertices) low = std::min(low, v.position.x), high = std::max(high, v.position.x);
        return {low, high};
    }
    Canvas* canvas = nullptr;
};

TEST_F(TextTest, WrapsToItsWidthReportsItsHeightAndAlignsInsideItsBox) {
    Canvas::SetScreenSize({1280, 720});
    Text& text = MakeText({300, 200}, "Мелкие существа плавают в капле воды, 微生物在池塘里游泳");
    // A width this large leaves the text on one line, giving the height the wrapped text is
    // compared with; more than 2.5 times that means several lines.
    float oneLine = text.PreferredHeight(10000.0f);
    float wrapped = text.PreferredHeight(300.0f);
    EXPECT_GT(wrapped, oneLine * 2.5f);
    EXPECT_GT(text.PreferredWidth(), 300.0f);
    // Called only for its Refresh, so that the glyphs have been looked up before the missing ones
    // are counted.
    InkSpan();
    EXPECT_EQ(text.MissingGlyphs(), 0) << "the fallback fonts draw Cyrillic and Chinese";

    text.SetText("Pond");
    text.wrap = false;
    text.alignment = TextAlignment::Right;
    auto [left, right] = InkSpan();
    // The box runs from 100 to 400. Four units of slack allow for the space between a glyph's quad
    // and the edge, and a left end beyond 300 shows that the word really moved right.
    EXPECT_NEAR(right, 400.0f, 4.0f);
    EXPECT_GT(left, 300.0f);
    text.alignment = TextAlignment::Left;
    auto [leftAligned, unused] = InkSpan();
    EXPECT_NEAR(leftAligned, 100.0f, 4.0f);
}

TEST_F(TextTest, StaysTheSameSizeInCanvasUnitsAtEveryScreenSizeRichSizesIncluded) {
    Text& text = MakeText({600, 100}, "Big <size=40>fish</size>");
    text.rich = true;
    text.wrap = false;
    Canvas::SetScreenSize({1280, 720});
    auto [left1, right1] = InkSpan();
    Canvas::SetScreenSize({2560, 1440});  // twice the pixels: glyphs twice as large in pixels
    auto [left2, right2] = InkSpan();
    // Compared as widths, so a small shift of the whole line does not matter. Three units leave
    // room for glyph sizes rounding differently at each resolution.
    EXPECT_NEAR(right2 - left2, right1 - left1, 3.0f);
}

}  // namespace
}  // namespace engine::ui
