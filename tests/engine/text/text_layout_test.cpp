#include "engine/text/text_layout.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine {
namespace {

class TextLayoutTest : public testing::Test {
protected:
    static void SetUpTestSuite() { fonts = new FontStack(FontStack::Default()); }
    static void TearDownTestSuite() { delete fonts; }

    static FontStack* fonts;
    GlyphAtlas atlas{512};
};
FontStack* TextLayoutTest::fonts = nullptr;

TEST_F(TextLayoutTest, MixedScriptsHaveEveryGlyphAndWrapWithinTheWidth) {
    ASSERT_NE(fonts->Main(), nullptr);
    const std::string text = "Swim and grow. Плавай и расти! 游泳和成长，吃掉植物。헤엄치고 자라세요 먹이를 먹어요";
    TextSettings settings;
    settings.style.size = 24;
    settings.wrapWidth = 260;
    const TextLayoutResult layout = LayoutText(text, settings, *fonts, atlas);
    EXPECT_EQ(layout.missingGlyphs, 0);
    EXPECT_GT(layout.lines.size(), 2u);
    for (const TextLine& line : layout.lines) EXPECT_LE(line.width, settings.wrapWidth);
    for (const GlyphQuad& quad : layout.quads) EXPECT_LE(quad.x1, settings.wrapWidth + 2);  // ink may overhang a pixel
    EXPECT_FLOAT_EQ(layout.height, PreferredHeight(text, settings, *fonts, atlas));
    EXPECT_GE(layout.height, layout.lines.back().top + layout.lines.back().height - 1);
    EXPECT_GT(atlas.GlyphCount(), 40u);
}

TEST_F(TextLayoutTest, ANarrowBoxBreaksAWordThatDoesNotFitAndWiderBoxesGiveFewerLines) {
    TextSettings settings;
    settings.wrapWidth = 40;
    const auto narrow = LayoutText("Микроорганизм", settings, *fonts, atlas);
    EXPECT_GT(narrow.lines.size(), 1u);
    for (const TextLine& line : narrow.lines) EXPECT_LE(line.width, 40);
    settings.wrapWidth = 0;
    EXPECT_EQ(LayoutText("Микроорганизм", settings, *fonts, atlas).lines.size(), 1u);
    EXPECT_EQ(LayoutText("one\ntwo\n", settings, *fonts, atlas).lines.size(), 3u);
}

TEST_F(TextLayoutTest, KoreanBreaksAtSpacesAndChineseAndJapaneseBetweenAnyCharactersButTheirMarks) {
    // The box holds `room` exactly; the first line is what fits of the text up to a break.
    struct Case {
        const char* text;
        const char* room;
        const char* firstLine;
    };
    const Case cases[] = {
        {"헤엄치고 자라세요 먹이를 먹어요", "헤엄치고 자라세요 먹이", "헤엄치고 자라세요"},
        {"游泳和成长 吃掉植物和肉", "游泳和成长 吃掉", "游泳和成长 吃掉"},
        {"泳いで 大きくなる", "泳いで 大き", "泳いで 大き"},
        // A stop never begins a line and an opening bracket never ends one: each takes a
        // character with it.
        {"吃掉植物。游泳", "吃掉植物", "吃掉植"},
        {"吃掉「植物」", "吃掉「", "吃掉"},
        {"待ってちょうだい", "待ってち", "待って"},
    };
    TextSettings settings;
    settings.style.size = 24;
    const auto width = [&](const char* text) {
        TextSettings oneLine = settings;
        oneLine.wrapWidth = 0;
        return LayoutText(text, oneLine, *fonts, atlas).width;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        settings.wrapWidth = width(c.room) + 1.0f;
        const TextLayoutResult layout = LayoutText(c.text, settings, *fonts, atlas);
        ASSERT_GE(layout.lines.size(), 2u);
        EXPECT_NEAR(layout.lines[0].width, width(c.firstLine), 1.0f);
    }
}

TEST_F(TextLayoutTest, RichTagsChangeColourSizeAndWeight) {
    TextSettings settings;
    settings.rich = true;
    settings.style.size = 20;
    const auto plain = LayoutText("II", settings, *fonts, atlas);
    const auto rich = LayoutText("I<color=#ff0000><size=40>I</size></color><b>I</b>", settings, *fonts, atlas);
    ASSERT_EQ(plain.quads.size(), 2u);
    ASSERT_EQ(rich.quads.size(), 3u);
    EXPECT_EQ(rich.quads[0].colour, glm::vec4(1.0f));
    EXPECT_EQ(rich.quads[1].colour, glm::vec4(1.0f, 0.0f, 0.0f, 1.0f));
    const auto height = [](const GlyphQuad& q) { return q.y1 - q.y0; };
    EXPECT_GT(height(rich.quads[1]), height(rich.quads[0]) * 1.8f);
    const auto width = [](const GlyphQuad& q) { return q.x1 - q.x0; };
    EXPECT_GT(width(rich.quads[2]), width(rich.quads[0]));
    EXPECT_GT(rich.height, plain.height * 1.5f);
}

TEST_F(TextLayoutTest, FallbackFontsAddedAtRunTimeFillMissingGlyphs) {
    FontStack latinOnly(Font::FromFamily("Noto Sans"));
    TextSettings settings;
    EXPECT_GT(LayoutText("你好 안녕", settings, latinOnly, atlas).missingGlyphs, 0);
    const unsigned revision = latinOnly.Revision();
    latinOnly.AddFallback(Font::FromFamily("Noto Sans CJK KR"));
    EXPECT_NE(latinOnly.Revision(), revision);
    EXPECT_TRUE(latinOnly.HasFallbackFamily("Noto Sans CJK KR"));
    EXPECT_EQ(LayoutText("你好 안녕", settings, latinOnly, atlas).missingGlyphs, 0);
}

}  // namespace
}  // namespace engine
