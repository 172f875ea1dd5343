#include "engine/text/glyph_atlas.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(GlyphAtlas, FullPagesOpenNewOnesAndPixelsLandInsideTheirRectangles) {
    GlyphAtlas atlas(64);
    auto font = Font::FromFamily("Noto Sans");
    ASSERT_NE(font, nullptr);
    for (char32_t c = 'A'; c <= 'Z'; ++c) ASSERT_NE(atlas.Find(*font, font->GlyphIndex(c), 20, false), nullptr);
    EXPECT_GT(atlas.PageCount(), 1);
    const AtlasGlyph* w = atlas.Find(*font, font->GlyphIndex('W'), 20, false);
    const auto& page = atlas.Page(w->page);
    int inked = 0;
    for (int y = w->y; y < w->y + w->height; ++y)
        for (int x = w->x; x < w->x + w->width; ++x) inked += page.pixels[static_cast<size_t>(y * 64 + x)] > 0;
    EXPECT_GT(inked, w->width);
    EXPECT_EQ(atlas.Find(*font, font->GlyphIndex('W'), 200, false), nullptr);  // larger than a page
}

}  // namespace
}  // namespace engine
