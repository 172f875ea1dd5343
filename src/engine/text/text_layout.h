#pragma once
/// Lays text out into positioned glyph quads: plain or rich (see rich_text_markup.h), shaped with
/// HarfBuzz run by run over a font stack, wrapped to a width at spaces (Korean too) and between
/// Chinese or Japanese characters, aligned per line. The quads are plain data for the renderer to
/// draw from the atlas pages. Pixels; origin at the box's top-left, y grows downwards. Main thread only.

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/text/font_stack.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text_markup.h"

namespace engine {

enum class TextAlignment { Left, Centre, Right };

struct TextSettings {
    TextStyle style;           ///< the base style (the whole text when not rich)
    float wrapWidth = 0;       ///< wrap lines wider than this; 0 = never wrap
    float lineSpacing = 1.0f;  ///< multiplies the line height
    TextAlignment alignment = TextAlignment::Left;
    bool rich = false;         ///< read colour, size and bold tags
};

/// One glyph to draw: its rectangle in layout pixels and in atlas texels (0..1) of `page`.
struct GlyphQuad {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    float u0 = 0, v0 = 0, u1 = 0, v1 = 0;
    int page = 0;
    glm::vec4 colour{1.0f};
};

struct TextLine {
    float top = 0;       ///< from the box's top
    float baseline = 0;  ///< from the box's top
    float width = 0;     ///< without trailing spaces
    float height = 0;
};

struct TextLayoutResult {
    std::vector<GlyphQuad> quads;
    std::vector<TextLine> lines;
    float width = 0;          ///< the widest line
    float height = 0;         ///< the preferred height: every line with its spacing
    int missingGlyphs = 0;    ///< characters that no font of the stack has
    unsigned fontRevision = 0;  ///< the stack's revision when laid out
};

TextLayoutResult LayoutText(std::string_view utf8, const TextSettings& settings, const FontStack& fonts,
                            GlyphAtlas& atlas);

/// The height that `utf8` needs at `settings` (its wrap width included).
float PreferredHeight(std::string_view utf8, const TextSettings& settings, const FontStack& fonts,
                      GlyphAtlas& atlas);

}  // namespace engine
