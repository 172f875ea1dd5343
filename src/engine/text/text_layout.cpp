/*
 * Turns text into styled code points, then handles each paragraph between newlines in turn: picks
 * a font per character, shapes runs into glyphs, cuts the glyphs into lines, and measures, aligns
 * and emits each line. Shaped glyphs keep the paragraph index of their character, which wrapping
 * and width trimming use to look the character up again. `top` carries the running height from
 * line to line and across paragraphs.
 */
#include "engine/text/text_layout.h"

#include <hb.h>

#include <algorithm>
#include <cmath>
#include <string_view>

namespace engine {
namespace {

/// One shaped glyph, tied to the character (cluster) it came from.
struct ShapedGlyph {
    const Font* font = nullptr;
    unsigned glyphIndex = 0;
    size_t character = 0;  ///< index in the paragraph
    float advance = 0;
    float offsetX = 0, offsetY = 0;
    int style = 0;
};

bool IsSpace(char32_t c) { return c == ' ' || c == '\t' || c == 0x3000 || c == 0xA0; }

bool IsCjk(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xAC00 && c <= 0xD7AF) || (c >= 0xF900 && c <= 0xFAFF) ||
           (c >= 0xFF00 && c <= 0xFFEF) || (c >= 0x20000 && c <= 0x2FFFF);
}

/// Korean letters: the jamo and the syllables. Korean puts spaces between its words, so its lines
/// break at the spaces, as Latin ones do.
bool IsHangul(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x3130 && c <= 0x318F) || (c >= 0xA960 && c <= 0xA97F) ||
           (c >= 0xAC00 && c <= 0xD7FF);
}

/// Chinese and Japanese characters, between any two of which a line may break.
bool BreaksAround(char32_t c) { return IsCjk(c) && !IsHangul(c); }

/// Chinese and Japanese closing marks, which never begin a line: stops, commas, closing brackets,
/// the small kana and the long-vowel mark stay with the character before them.
bool NeverBeginsALine(char32_t c) {
    static constexpr std::u32string_view kClosing =
        U"。、，．：；！？）」』】〕〉》〙〗］｝・ー～ぁぃぅぇぉっゃゅょゎァィゥェォッャュョヮヵヶ々ゝゞヽヾ";
    return kClosing.find(c) != std::u32string_view::npos;
}

/// Opening brackets, which never end a line: they stay with the character after them.
bool NeverEndsALine(char32_t c) {
    static constexpr std::u32string_view kOpening = U"（「『【〔〈《〘〖［｛";
    return kOpening.find(c) != std::u32string_view::npos;
}

/// Whether a line may break between characters i - 1 and i.
bool MayBreakBefore(const std::vector<char32_t>& text, size_t i) {
    if (i == 0 || i >= text.size()) return false;
    // The forbidden places are ruled out first, so they win over the permissions below: no break
    // goes between 好 and 。 although 好 alone would permit one.
    if (NeverBeginsALine(text[i]) || NeverEndsALine(text[i - 1])) return false;
    return IsSpace(text[i - 1]) || BreaksAround(text[i]) || BreaksAround(text[i - 1]) || text[i - 1] == '-';
}

// Rounds to whole pixels, at least 1: 24.5 gives 25 and 0.2 gives 1. Shaping, line metrics and
// atlas lookups all use this size, so they agree with each other.
int PixelSize(const TextStyle& style) { return std::max(1, static_cast<int>(std::lround(style.size))); }

/// Shapes one paragraph: runs of one style and one font, each shaped in the paragraph's context.
std::vector<ShapedGlyph> Shape(const StyledText& text, size_t begin, size_t end, const FontStack& fonts,
                               int& missing) {
    std::vector<const Font*> fontOf(end - begin, nullptr);
    for (size_t i = begin; i < end; ++i) {
        const char32_t c = text.characters[i];
        // Spaces and control characters take the font of the character before them, so a space
        // does not split a run by its font. The first character of a paragraph has none before it
        // and asks the stack.
        const bool inherits = (IsSpace(c) || c < 0x20) && i > begin;
        fontOf[i - begin] = inherits ? fontOf[i - begin - 1] : fonts.FontFor(c);
        if (!inherits && fontOf[i - begin] != nullptr && !fontOf[i - begin]->HasGlyph(c) && c >= 0x20) ++missing;
    }
    std::vector<ShapedGlyph> glyphs;
    hb_buffer_t* buffer = hb_buffer_create();
    size_t runStart = begin;
    while (runStart < end) {
        size_t runEnd = runStart + 1;
        while (runEnd < end && fontOf[runEnd - begin] == fontOf[runStart - begin] &&
               text.styleOf[runEnd] == text.styleOf[runStart]) {
            ++runEnd;
        }
        const Font* font = fontOf[runStart - begin];
        const int style = text.styleOf[runStart];
        if (font != nullptr) {
            const TextStyle& look = text.styles[static_cast<size_t>(style)];
            hb_buffer_clear_contents(buffer);
            // The whole paragraph is passed, with the run as an offset and a length, so HarfBuzz
            // sees the neighbouring characters and numbers clusters from the paragraph's start.
            // With `begin` 10 and a run from 14 to 17, the offset is 4, the length 3 and the
            // clusters lie in 4..6.
            hb_buffer_add_utf32(buffer, reinterpret_cast<const uint32_t*>(text.characters.data() + begin),
                                static_cast<int>(end - begin), static_cast<unsigned>(runStart - begin),
                                static_cast<int>(runEnd - runStart));
            hb_buffer_guess_segment_properties(buffer);
            hb_shape(font->Shaper(PixelSize(look)), buffer, nullptr, 0);
            unsigned count = 0;
            const hb_glyph_info_t* info = hb_buffer_get_glyph_infos(buffer, &count);
            const hb_glyph_position_t* position = hb_buffer_get_glyph_positions(buffer, &count);
            const float bold = look.bold ? std::round(look.size * kBoldStrength) : 0.0f;
            for (unsigned g = 0; g < count; ++g) {
                ShapedGlyph shaped;
                shaped.font = font;
                shaped.glyphIndex = info[g].codepoint;
                shaped.character = info[g].cluster;
                // Positions come in 64ths of a pixel, so an x_advance of 640 is 10 pixels; bold
                // adds its whole-pixel widening to each glyph.
                shaped.advance = static_cast<float>(position[g].x_advance) / 64.0f + bold;
                shaped.offsetX = static_cast<float>(position[g].x_offset) / 64.0f;
                shaped.offsetY = static_cast<float>(position[g].y_offset) / 64.0f;
                shaped.style = style;
                glyphs.push_back(shaped);
            }
        }
        runStart = runEnd;
    }
    hb_buffer_destroy(buffer);
    return glyphs;
}

struct LineRange {
    size_t firstGlyph = 0, endGlyph = 0;
};

/// Greedy wrapping over the shaped glyphs of one paragraph.
std::vector<LineRange> Wrap(const std::vector<ShapedGlyph>& glyphs, const std::vector<char32_t>& paragraph,
                            float wrapWidth) {
    std::vector<LineRange> lines;
    size_t lineStart = 0;
    size_t lastBreak = 0;  // glyph index where a break may go; 0 = none in this line
    float width = 0;
    for (size_t g = 0; g < glyphs.size(); ++g) {
        const size_t character = glyphs[g].character;
        // A break is noted only where the character changes, so it does not part the glyphs of one
        // cluster. It is noted before the overflow test, so this very glyph may open the next
        // line.
        if (g > lineStart && MayBreakBefore(paragraph, character) && glyphs[g - 1].character != character) {
            lastBreak = g;
        }
        const bool space = IsSpace(paragraph[character]);
        // A space never forces a wrap but hangs past the edge, and a glyph wider than the box
        // still gets a line. With width 100 and advances 30, 30, 10 (a space), 30, 30, the fourth
        // glyph fits at exactly 100; the fifth overflows, so the line ends after the space.
        if (wrapWidth > 0 && !space && g > lineStart && width + glyphs[g].advance > wrapWidth) {
            // With no break place in this line, the word is cut right before the glyph that
            // overflows.
            const size_t breakAt = lastBreak > lineStart ? lastBreak : g;
            lines.push_back({lineStart, breakAt});
            lineStart = breakAt;
            lastBreak = 0;
            width = 0;
            // Glyphs between the break and the current one move to the new line, so their advances
            // are counted again.
            for (size_t k = lineStart; k < g; ++k) width += glyphs[k].advance;
        }
        width += glyphs[g].advance;
    }
    lines.push_back({lineStart, glyphs.size()});
    return lines;
}

struct LineMetrics {
    float ascent = 0, height = 0;
};

LineMetrics MeasureLine(const std::vector<ShapedGlyph>& glyphs, LineRange range, const StyledText& text,
                        const FontStack& fonts, const TextSettings& settings) {
    LineMetrics line;
    auto include = [&](const Font* font, const TextStyle& style) {
        if (font == nullptr) return;
        const FontMetrics metrics = font->Metrics(static_cast<float>(PixelSize(style)));
        line.ascent = std::max(line.ascent, metrics.ascent);
        line.height = std::max(line.height, metrics.lineHeight);
    };
    for (size_t g = range.firstGlyph; g < range.endGlyph; ++g) {
        include(glyphs[g].font, text.styles[static_cast<size_t>(glyphs[g].style)]);
    }
    // An empty paragraph still has one line without glyphs; it takes its height from the font for
    // 'A' in the base style, so blank lines keep their room.
    if (range.firstGlyph == range.endGlyph) include(fonts.FontFor('A'), settings.style);
    // Only the height is scaled, not the ascent, so extra spacing falls below the text: a height
    // of 30 at 1.5 becomes 45 with the baseline where it was.
    line.height *= settings.lineSpacing;
    return line;
}

float LineWidth(const std::vector<ShapedGlyph>& glyphs, LineRange range, const std::vector<char32_t>& paragraph) {
    size_t end = range.endGlyph;
    while (end > range.firstGlyph && IsSpace(paragraph[glyphs[end - 1].character])) --end;
    float width = 0;
    for (size_t g = range.firstGlyph; g < end; ++g) width += glyphs[g].advance;
    return width;
}

// Without a wrap width there is no box to align in, so the offset is 0. Centring rounds down to a
// whole pixel: a box of 100 and a line of 75 give 12.
float AlignOffset(TextAlignment alignment, float boxWidth, float lineWidth) {
    if (boxWidth <= 0 || alignment == TextAlignment::Left) return 0;
    const float room = boxWidth - lineWidth;
    return alignment == TextAlignment::Centre ? std::floor(room / 2) : room;
}

void EmitLine(const std::vector<ShapedGlyph>& glyphs, LineRange range, const StyledText& text, float x,
              float baseline, GlyphAtlas& atlas, std::vector<GlyphQuad>& quads) {
    for (size_t g = range.firstGlyph; g < range.endGlyph; ++g) {
        const ShapedGlyph& glyph = glyphs[g];
        const TextStyle& style = text.styles[static_cast<size_t>(glyph.style)];
        const AtlasGlyph* place = atlas.Find(*glyph.font, glyph.glyphIndex, PixelSize(style), style.bold);
        // A glyph that is not found or has an empty picture adds no quad, but `x` still moves on
        // by its advance below.
        if (place != nullptr && place->width > 0 && place->height > 0) {
            const float size = static_cast<float>(atlas.PageSize());
            GlyphQuad quad;
            // Quad corners are rounded to whole pixels while `x` keeps its fraction, so rounding
            // errors do not add up along the line.
            quad.x0 = std::round(x + glyph.offsetX) + static_cast<float>(place->left);
            quad.y0 = std::round(baseline - glyph.offsetY) - static_cast<float>(place->top);
            quad.x1 = quad.x0 + static_cast<float>(place->width);
            quad.y1 = quad.y0 + static_cast<float>(place->height);
            quad.u0 = static_cast<float>(place->x) / size;
            quad.v0 = static_cast<float>(place->y) / size;
            quad.u1 = static_cast<float>(place->x + place->width) / size;
            quad.v1 = static_cast<float>(place->y + place->height) / size;
            quad.page = place->page;
            quad.colour = style.colour;
            quads.push_back(quad);
        }
        x += glyph.advance;
    }
}

}  // namespace

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, const FontStack& fonts,
                            GlyphAtlas& atlas) {
    const StyledText text = settings.rich ? ParseRichText(utf8, settings.style) : PlainStyledText(utf8, settings.style);
    TextLayoutResult result;
    result.fontRevision = fonts.Revision();
    float top = 0;
    size_t begin = 0;
    // The `<=` lets a last paragraph start at the very end: text ending in a newline gets an empty
    // last line, and empty text gets one line.
    while (begin <= text.characters.size()) {
        size_t end = begin;
        while (end < text.characters.size() && text.characters[end] != '\n') ++end;
        const std::vector<char32_t> paragraph(text.characters.begin() + static_cast<ptrdiff_t>(begin),
                                              text.characters.begin() + static_cast<ptrdiff_t>(end));
        std::vector<ShapedGlyph> glyphs = Shape(text, begin, end, fonts, result.missingGlyphs);
        for (const LineRange& range : Wrap(glyphs, paragraph, settings.wrapWidth)) {
            const LineMetrics metrics = MeasureLine(glyphs, range, text, fonts, settings);
            TextLine line;
            line.top = top;
            line.baseline = std::round(top + metrics.ascent);
            line.width = LineWidth(glyphs, range, paragraph);
            line.height = metrics.height;
            const float x = AlignOffset(settings.alignment, settings.wrapWidth, line.width);
            EmitLine(glyphs, range, text, x, line.baseline, atlas, result.quads);
            result.lines.push_back(line);
            result.width = std::max(result.width, line.width);
            top += metrics.height;
        }
        begin = end + 1;
    }
    result.height = std::ceil(top);
    return result;
}

float PreferredHeight(std::string_view utf8, const TextSettings& settings, const FontStack& fonts,
                      GlyphAtlas& atlas) {
    // Runs a full layout, atlas lookups included, and keeps just the height.
    return LayoutText(utf8, settings, fonts, atlas).height;
}

}  // namespace engine
