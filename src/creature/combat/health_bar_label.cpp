/*
 * Turns a label's string into a texture and sizes the sprite to match. SetText hands the string to
 * DrawText, which splits it into lines, has PlaceLine rasterise and position the glyphs of each,
 * and paints them into one image. Pixel measures are fixed by the constants below, and SetText
 * converts them to world units through lineHeight. The font stack is shared by all labels and
 * built on first use.
 */
#include "creature/combat/health_bar_label.h"

#include "engine/render/texture.h"
#include "engine/text/font_stack.h"
#include "engine/text/utf8.h"
#include "platform/picture/image.h"

#include <algorithm>
#include <optional>
#include <vector>

namespace vantrel {
namespace {

constexpr int kPixelSize = 32;
// 32 + 8 = 40 pixels from one baseline to the next; SetText divides by the same value, so the two
// must stay in step.
constexpr int kLineHeight = kPixelSize + kPixelSize / 4;
constexpr int kPad = 3;

const engine::FontStack& Fonts() {
    static engine::FontStack fonts = engine::FontStack::Default();
    return fonts;
}

struct Glyph {
    engine::GlyphBitmap bitmap;
    int pen;
};

/// One line's glyphs placed by their own width (labels are short; no shaping needed).
std::vector<Glyph> PlaceLine(std::string_view line, int& width) {
    std::vector<Glyph> glyphs;
    int pen = 0;
    for (char32_t code : engine::DecodeUtf8(line)) {
        const engine::Font* font = Fonts().FontFor(code);
        auto bitmap = font ? font->Rasterise(font->GlyphIndex(code), kPixelSize, true) : std::nullopt;
        if (code == U' ' || !bitmap || bitmap->width == 0) {
            // Spaces, characters without a font or bitmap, and empty bitmaps all leave a gap of 32
            // * 3 / 10 = 9 pixels and draw nothing.
            pen += kPixelSize * 3 / 10;
            continue;
        }
        glyphs.push_back({*bitmap, pen + bitmap->left});
        // The pen moves past the ink plus 2 pixels, not by the font's own advance: from pen 0, a
        // glyph with left 1 and width 14 is drawn at 1 and leaves the pen at 17.
        pen += bitmap->left + bitmap->width + 2;
    }
    width = pen;
    return glyphs;
}

/// White text with straight alpha; the renderer's colour tints it.
platform::Image DrawText(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string::npos; start = end + 1) lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    const int lineHeight = kLineHeight;
    std::vector<std::vector<Glyph>> placed;
    std::vector<int> widths;
    // Starting at 1 keeps the width positive for empty text, which still yields one blank line and
    // an image of 7 by 46 pixels.
    int widest = 1;
    for (const std::string& line : lines) {
        int width = 0;
        placed.push_back(PlaceLine(line, width));
        widths.push_back(width);
        widest = std::max(widest, width);
    }
    platform::Image image(widest + 2 * kPad, lineHeight * int(lines.size()) + 2 * kPad);
    for (std::size_t row = 0; row < placed.size(); ++row) {
        // In a text 100 pixels wide, a 60-pixel line starts at 3 + 20 = 23.
        int left = kPad + (widest - widths[row]) / 2;
        int baseline = kPad + int(row) * lineHeight + kPixelSize;
        for (const Glyph& glyph : placed[row])
            for (int y = 0; y < glyph.bitmap.height; ++y)
                for (int x = 0; x < glyph.bitmap.width; ++x) {
                    int px = left + glyph.pen + x, py = baseline - glyph.bitmap.top + y;
                    const std::size_t at = std::size_t(y) * std::size_t(glyph.bitmap.width) + std::size_t(x);
                    float coverage = float(glyph.bitmap.pixels[at]) / 255.0f;
                    // Pixels without coverage are skipped so that one glyph's blank box can't
                    // erase a neighbour's ink; the bounds tests drop ink that reaches past the
                    // padding.
                    if (coverage > 0.0f && px >= 0 && py >= 0 && px < image.width && py < image.height)
                        image.Set(px, py, glm::vec4(1.0f, 1.0f, 1.0f, coverage));
                }
    }
    return image;
}

}  // namespace

void HealthBarLabel::SetText(const std::string& newText) {
    // The texture test matters when the text was stored while no renderer was set: the same string
    // must still be drawn once there is one.
    if (newText == text && renderer && renderer->sprite.texture) return;
    text = newText;
    if (!renderer) return;
    platform::Image image = DrawText(text);
    auto texture = std::make_shared<engine::Texture>(image, engine::TextureWrap::Clamp, false);
    renderer->sprite.texture = texture;
    renderer->sprite.uvRect = {0, 0, 1, 1};
    float lines = float(std::count(text.begin(), text.end(), '\n') + 1);
    // Padding is added on top, so 40 pixels stay exactly lineHeight: one line makes an image 46
    // high, and 0.22 * 46 / 40 = 0.253 world units.
    float height = lineHeight * lines * float(image.height) / float(kLineHeight * int(lines));
    renderer->sprite.size = {height * float(image.width) / float(image.height), height};
    renderer->material = engine::DefaultSpriteMaterial(texture);
}

glm::vec4 HealthBarLabel::Colour() const { return renderer ? renderer->colour : glm::vec4(1.0f); }

void HealthBarLabel::SetColour(glm::vec4 colour) {
    if (renderer) renderer->colour = colour;
}

}  // namespace vantrel
