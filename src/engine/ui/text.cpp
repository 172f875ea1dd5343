/*
 * Lays text out in screen pixels and emits one quad per glyph in canvas units. Populate derives
 * the pixel size from the context, lets Relayout reuse or rebuild the cached layout, then aligns
 * it and divides by the pixel ratio. The Preferred functions lay out separately at one pixel per
 * canvas unit and leave the cache alone, though PreferredHeight may use the width that Populate
 * last saw.
 */
#include "engine/ui/text.h"

#include "engine/ui/ui_fonts.h"

#include <cmath>
#include <cstdlib>
#include <string_view>

namespace engine::ui {
namespace {

// Decides whether the cached layout can stay. A setting newly filled in by Text::Settings must be
// compared here too, or changing it would keep showing the old layout.
bool SameSettings(const TextSettings& a, const TextSettings& b) {
    return a.style == b.style && a.wrapWidth == b.wrapWidth && a.lineSpacing == b.lineSpacing &&
           a.alignment == b.alignment && a.rich == b.rich;
}

// Size tags are canvas units like `fontSize`; the layout reads pixels, so they are scaled too.
std::string ScaleSizeTags(const std::string& text, float scale) {
    static constexpr std::string_view kOpen = "<size=";
    std::string out;
    std::size_t at = 0;
    while (true) {
        std::size_t tag = text.find(kOpen, at);
        // Both a missing tag and an unclosed one give npos and end the loop; the rest is then
        // appended as it stands.
        std::size_t close = tag == std::string::npos ? tag : text.find('>', tag);
        if (close == std::string::npos) break;
        std::string number = text.substr(tag + kOpen.size(), close - tag - kOpen.size());
        char* end = nullptr;
        float size = std::strtof(number.c_str(), &end);
        out.append(text, at, tag - at);
        // The whole value must parse as a number: 24 at scale 1.5 becomes 36, while 50% is copied
        // unchanged.
        if (number.empty() || end != number.c_str() + number.size()) out.append(text, tag, close + 1 - tag);  // not ours
        else out += std::string(kOpen) + std::to_string(int(std::lround(size * scale))) + ">";
        at = close + 1;
    }
    out.append(text, at);
    return out;
}

}  // namespace

TextSettings Text::Settings(float sizeScale, float wrapPixels) const {
    TextSettings settings;
    settings.style.colour = glm::vec4(1.0f);  // the graphic's colour is applied when drawing
    // Whole pixels, at least one: 15 units at 1.25 pixels each is 18.75, so 19.
    settings.style.size = std::max(1.0f, std::round(fontSize * sizeScale));
    settings.style.bold = bold;
    // Zero turns wrapping off, so a wrapped text in an empty rectangle gets a width of 1 instead.
    settings.wrapWidth = wrap ? std::max(1.0f, wrapPixels) : 0.0f;
    settings.lineSpacing = lineSpacing;
    settings.alignment = alignment;
    settings.rich = rich;
    return settings;
}

float Text::PreferredHeight(float width) const {
    // lastWidth is zero until the first Populate, so pass a width when measuring earlier than
    // that.
    if (width <= 0.0f) width = lastWidth;
    TextSettings settings = Settings(1.0f, width);
    // Measures with the exact font size in place of the rounded one from Settings.
    settings.style.size = fontSize;
    return engine::PreferredHeight(text, settings, UiFonts::Stack(), UiFonts::Atlas());
}

float Text::PreferredWidth() const {
    TextSettings settings = Settings(1.0f, 0.0f);
    settings.style.size = fontSize;
    settings.wrapWidth = 0.0f;
    return LayoutText(text, settings, UiFonts::Stack(), UiFonts::Atlas()).width;
}

void Text::Relayout(float sizeScale, float wrapPixels) {
    TextSettings settings = Settings(sizeScale, wrapPixels);
    unsigned revision = UiFonts::Stack().Revision();
    if (laidText == text && SameSettings(laidSettings, settings) && laidRevision == revision) return;
    // Only the copy handed to the layout has scaled tags; laidText keeps the original, which the
    // check above compares with.
    std::string shown = rich && sizeScale != 1.0f ? ScaleSizeTags(text, sizeScale) : text;
    layout = LayoutText(shown, settings, UiFonts::Stack(), UiFonts::Atlas());
    laidText = text;
    laidSettings = settings;
    laidRevision = revision;
}

void Text::Populate(UiDrawContext& context, const UiRect& rect) {
    float pixels = std::max(context.pixelsPerUnit, 0.01f);
    // The rectangle already includes the widget's scale: 188 wide at 0.94 is 200 in the text's own
    // units. For the same reason the wrap width below is not multiplied by widgetScale, while the
    // font size is.
    lastWidth = rect.size.x / std::max(context.widgetScale, 0.01f);
    Relayout(pixels * context.widgetScale, rect.size.x * pixels);
    // The layout's box: pixels from its top-left, y down; placed by the alignments.
    float height = layout.height / pixels;
    float top = rect.Max().y;
    // Text 40 high in a rectangle 100 high starts 30 below the top edge.
    if (verticalAlignment == VerticalAlignment::Middle) top = rect.Max().y - (rect.size.y - height) * 0.5f;
    else if (verticalAlignment == VerticalAlignment::Bottom) top = rect.min.y + height;
    float left = rect.min.x;
    if (!wrap) {
        // Without wrapping the layout aligns lines to its widest one: align that box too.
        float width = layout.width / pixels;
        if (alignment == TextAlignment::Centre) left = rect.min.x + (rect.size.x - width) * 0.5f;
        else if (alignment == TextAlignment::Right) left = rect.Max().x - width;
    }
    // Snapped to whole screen pixels, so glyphs are sampled texel for texel.
    left = std::round(left * pixels) / pixels;
    top = std::round(top * pixels) / pixels;
    glm::vec4 tint = DrawnColour();
    for (const GlyphQuad& glyph : layout.quads) {
        // The layout's y runs down, so a glyph's y1 is its lower edge and becomes the box's
        // minimum.
        UiRect box{{left + glyph.x0 / pixels, top - glyph.y1 / pixels}, {(glyph.x1 - glyph.x0) / pixels, (glyph.y1 - glyph.y0) / pixels}};
        context.quads.AddRect(UiFonts::PageTexture(glyph.page), box, {glyph.u0, glyph.v0, glyph.u1, glyph.v1}, glyph.colour * tint);
    }
}

}  // namespace engine::ui
