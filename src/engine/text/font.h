#pragma once
/// One font face: FreeType rasterises its glyphs, HarfBuzz shapes text with it. Made from a font
/// file or an installed family; sizes are chosen per call, in pixels. Main thread only.
/// Shared by the font stacks and layouts that use it (std::shared_ptr); the file stays mapped
/// while any holder is alive.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/font_catalog.h"

typedef struct FT_FaceRec_* FT_Face;
typedef struct hb_font_t hb_font_t;

namespace engine {

/// A glyph's coverage bitmap, one byte per pixel, rows top to bottom.
struct GlyphBitmap {
    int width = 0;
    int height = 0;
    int left = 0;  ///< pixels from the pen to the bitmap's left edge
    int top = 0;   ///< pixels from the baseline up to the bitmap's top edge
    std::vector<unsigned char> pixels;
};

/// Vertical metrics at one pixel size, in pixels.
struct FontMetrics {
    float ascent = 0;   ///< baseline to the top of tall glyphs
    float descent = 0;  ///< baseline to the bottom of descenders (positive)
    float lineHeight = 0;
};

class Font {
public:
    /// Loads face `faceIndex` of the file; nullptr (and one log line) when it is not a font.
    static std::shared_ptr<Font> FromFile(const std::string& path, int faceIndex = 0);
    /// Loads an installed family through fontconfig; nullptr when it is not installed.
    static std::shared_ptr<Font> FromFamily(std::string_view family, std::string_view style = {});

    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    /// The family name stored in the font.
    const std::string& FamilyName() const { return family; }
    const std::string& Path() const { return path; }
    /// Unique in the process, never reused: caches key glyphs by it.
    unsigned long long Id() const { return id; }

    /// The glyph index of a code point, 0 when the font lacks it.
    unsigned GlyphIndex(char32_t codePoint) const;
    bool HasGlyph(char32_t codePoint) const { return GlyphIndex(codePoint) != 0; }

    FontMetrics Metrics(float pixelSize) const;

    /// Rasterises one glyph at a pixel size; `bold` thickens the outline. nullopt on failure.
    std::optional<GlyphBitmap> Rasterise(unsigned glyphIndex, int pixelSize, bool bold) const;

    /// The HarfBuzz font set to `pixelSize` (positions in 1/64 pixel).
    hb_font_t* Shaper(int pixelSize) const;

private:
    Font() = default;

    std::string path;
    std::string family;
    unsigned long long id = 0;
    FT_Face face = nullptr;
    hb_font_t* shaper = nullptr;
};

/// Bold outlines are widened by this fraction of the pixel size, and advance by as much.
constexpr float kBoldStrength = 1.0f / 24.0f;

}  // namespace engine
