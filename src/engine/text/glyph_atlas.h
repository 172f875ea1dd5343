#pragma once
/// The CPU side of the glyph texture: rasterised glyphs packed (stb_rect_pack) into square
/// one-byte coverage pages, added on demand; a full page opens another. The renderer uploads
/// `Page(i).pixels` whenever `Page(i).revision` has changed. Main thread only.

#include <cstdint>
#include <map>
#include <memory>
#include <tuple>
#include <vector>

#include "engine/text/font.h"

namespace engine {

/// Where one glyph's bitmap sits in the atlas, in pixels, with its placement at the pen.
struct AtlasGlyph {
    int page = 0;
    int x = 0, y = 0, width = 0, height = 0;
    int left = 0, top = 0;
};

class GlyphAtlas {
public:
    struct AtlasPage {
        int size = 0;
        std::vector<unsigned char> pixels;  ///< size x size coverage, rows top to bottom
        unsigned revision = 0;
    };

    /// `pageSize` in pixels (square). Glyphs larger than a page are not kept.
    explicit GlyphAtlas(int pageSize = 1024);
    ~GlyphAtlas();
    GlyphAtlas(const GlyphAtlas&) = delete;
    GlyphAtlas& operator=(const GlyphAtlas&) = delete;

    /// The glyph's place, rasterising and packing it on first use; nullptr when it cannot be made.
    const AtlasGlyph* Find(const Font& font, unsigned glyphIndex, int pixelSize, bool bold);

    int PageCount() const { return static_cast<int>(pages.size()); }
    const AtlasPage& Page(int index) const;
    int PageSize() const { return pageSize; }
    size_t GlyphCount() const { return glyphs.size(); }

private:
    struct PackedPage;
    bool Pack(int width, int height, AtlasGlyph& place);
    void AddPage();

    int pageSize;
    std::vector<std::unique_ptr<PackedPage>> pages;
    std::map<std::tuple<unsigned long long, unsigned, int, bool>, AtlasGlyph> glyphs;  // font id, glyph, size, bold
};

}  // namespace engine
