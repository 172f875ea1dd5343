/*
 * Opens font faces with FreeType and serves glyph lookup, metrics, coverage bitmaps and a HarfBuzz
 * font for shaping. FromFamily only resolves a name to a file and face index; FromFile does the
 * loading for both. Rasterise and Shaper set the pixel size on the same FT_Face, so each sets it
 * anew rather than rely on an earlier call. Metrics scales design units and does not depend on
 * that size.
 */
#include "engine/text/font.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H
#include <hb-ft.h>
#include <hb.h>

#include <fmt/format.h>

#include <cstring>

#include "platform/log/log_sink.h"

namespace engine {
namespace {

/// The process's FreeType library, made on first use and kept to the end.
FT_Library Library() {
    // A failed start stays in the static as null: it is logged once, and every FromFile then
    // returns null.
    static FT_Library library = [] {
        FT_Library made = nullptr;
        if (FT_Init_FreeType(&made) != 0) platform::LogError("Text", "FreeType could not start");
        return made;
    }();
    return library;
}

}  // namespace

std::shared_ptr<Font> Font::FromFile(const std::string& path, int faceIndex) {
    FT_Library library = Library();
    if (library == nullptr) return nullptr;
    std::shared_ptr<Font> font(new Font());
    if (FT_New_Face(library, path.c_str(), faceIndex, &font->face) != 0) {
        // The destructor runs as `font` is dropped here; null keeps it from releasing a face that
        // never opened.
        font->face = nullptr;
        platform::LogWarning("Text", fmt::format("not a font: {} (face {})", path, faceIndex));
        return nullptr;
    }
    static unsigned long long lastId = 0;
    font->id = ++lastId;
    font->path = path;
    font->family = font->face->family_name != nullptr ? font->face->family_name : "";
    font->shaper = hb_ft_font_create_referenced(font->face);
    return font;
}

std::shared_ptr<Font> Font::FromFamily(std::string_view family, std::string_view style) {
    const auto location = font_catalog::FindFamily(family, style);
    if (!location) return nullptr;
    auto font = FromFile(location->path, location->faceIndex);
    // A collection's face may carry another family name first; keep the one asked for.
    if (font) font->family = std::string(family);
    return font;
}

Font::~Font() {
    if (shaper != nullptr) hb_font_destroy(shaper);
    if (face != nullptr) FT_Done_Face(face);
}

unsigned Font::GlyphIndex(char32_t codePoint) const { return FT_Get_Char_Index(face, codePoint); }

FontMetrics Font::Metrics(float pixelSize) const {
    const float unitsPerEm = face->units_per_EM > 0 ? static_cast<float>(face->units_per_EM) : 1000.0f;
    const float scale = pixelSize / unitsPerEm;
    FontMetrics metrics;
    metrics.ascent = static_cast<float>(face->ascender) * scale;
    // FreeType's descender is normally negative, so the sign is flipped: -200 units of 1000 at 20
    // pixels gives 4.
    metrics.descent = -static_cast<float>(face->descender) * scale;
    metrics.lineHeight = static_cast<float>(face->height) * scale;
    if (metrics.lineHeight < metrics.ascent + metrics.descent) metrics.lineHeight = metrics.ascent + metrics.descent;
    return metrics;
}

std::optional<GlyphBitmap> Font::Rasterise(unsigned glyphIndex, int pixelSize, bool bold) const {
    if (FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize)) != 0) return std::nullopt;
    if (FT_Load_Glyph(face, glyphIndex, FT_LOAD_NO_BITMAP) != 0) return std::nullopt;
    FT_GlyphSlot slot = face->glyph;
    if (bold && slot->format == FT_GLYPH_FORMAT_OUTLINE) {
        // Outline coordinates are in 1/64 pixel. At 48 pixels the strength is 48 / 24 * 64 = 128,
        // which is two pixels.
        const auto strength = static_cast<FT_Pos>(static_cast<float>(pixelSize) * kBoldStrength * 64.0f);
        FT_Outline_Embolden(&slot->outline, strength);
    }
    if (FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0) return std::nullopt;
    const FT_Bitmap& source = slot->bitmap;
    GlyphBitmap bitmap;
    bitmap.width = static_cast<int>(source.width);
    bitmap.height = static_cast<int>(source.rows);
    bitmap.left = slot->bitmap_left;
    bitmap.top = slot->bitmap_top;
    bitmap.pixels.resize(static_cast<size_t>(bitmap.width) * static_cast<size_t>(bitmap.height));
    for (int row = 0; row < bitmap.height; ++row) {
        // Source rows lie `pitch` bytes apart, which may be more than the width, so rows are
        // copied singly into a tightly packed result.
        const unsigned char* from = source.buffer + static_cast<ptrdiff_t>(row) * source.pitch;
        std::memcpy(bitmap.pixels.data() + static_cast<size_t>(row) * static_cast<size_t>(bitmap.width), from,
                    static_cast<size_t>(bitmap.width));
    }
    return bitmap;
}

hb_font_t* Font::Shaper(int pixelSize) const {
    FT_Set_Pixel_Sizes(face, 0, static_cast<FT_UInt>(pixelSize));
    // HarfBuzz keeps its own copy of the face's scale and must be told of the new size. The same
    // object is returned each time, so a call for another size also changes a pointer handed out
    // earlier.
    hb_ft_font_changed(shaper);
    return shaper;
}

}  // namespace engine
