/*
 * Caches rasterised glyphs in square coverage pages. Find looks a glyph up by font id, index, size
 * and weight; on a miss it has the font rasterise it, Pack reserve a place, and then copies the
 * pixels in and raises the page's revision. Pack opens a page through AddPage when there is none
 * or the newest has no room.
 */
#define STB_RECT_PACK_IMPLEMENTATION
#include <stb_rect_pack.h>

#include "engine/text/glyph_atlas.h"

#include <cstring>

#include "platform/log/log_sink.h"

namespace engine {
namespace {

/// Empty pixels around each glyph, so that filtering never bleeds a neighbour in.
constexpr int kPadding = 1;

}  // namespace

// The packing context holds pointers into itself and into `nodes`, so a page must stay at one
// address; the atlas therefore stores pages through unique_ptr.
struct GlyphAtlas::PackedPage {
    AtlasPage page;
    stbrp_context context{};
    std::vector<stbrp_node> nodes;
};

GlyphAtlas::GlyphAtlas(int size) : pageSize(size > 16 ? size : 16) {}
GlyphAtlas::~GlyphAtlas() = default;

const GlyphAtlas::AtlasPage& GlyphAtlas::Page(int index) const { return pages.at(static_cast<size_t>(index))->page; }

void GlyphAtlas::AddPage() {
    auto packed = std::make_unique<PackedPage>();
    packed->page.size = pageSize;
    packed->page.pixels.assign(static_cast<size_t>(pageSize) * static_cast<size_t>(pageSize), 0);
    // One node per pixel of width lets the packer place rectangles without rounding their widths
    // up.
    packed->nodes.resize(static_cast<size_t>(pageSize));
    stbrp_init_target(&packed->context, pageSize, pageSize, packed->nodes.data(), pageSize);
    pages.push_back(std::move(packed));
}

bool GlyphAtlas::Pack(int width, int height, AtlasGlyph& place) {
    stbrp_rect rect{};
    rect.w = width + kPadding * 2;
    rect.h = height + kPadding * 2;
    // Rejecting here avoids opening a page that could not hold the glyph either. With 1024-pixel
    // pages the largest side that fits is 1022.
    if (rect.w > pageSize || rect.h > pageSize) return false;
    // Only the newest page is tried: older pages are nearly full and this keeps packing cheap.
    for (int attempt = 0; attempt < 2; ++attempt) {
        // The second attempt runs only after the newest page refused the rectangle, and it starts
        // on an empty one.
        if (pages.empty() || attempt == 1) AddPage();
        PackedPage& last = *pages.back();
        if (stbrp_pack_rects(&last.context, &rect, 1) != 0 && rect.was_packed != 0) {
            place.page = static_cast<int>(pages.size()) - 1;
            // The packed rectangle includes the padding, so the glyph starts one pixel inside it.
            place.x = rect.x + kPadding;
            place.y = rect.y + kPadding;
            return true;
        }
    }
    return false;
}

const AtlasGlyph* GlyphAtlas::Find(const Font& font, unsigned glyphIndex, int pixelSize, bool bold) {
    const auto key = std::make_tuple(font.Id(), glyphIndex, pixelSize, bold);
    if (auto found = glyphs.find(key); found != glyphs.end()) return &found->second;

    const auto bitmap = font.Rasterise(glyphIndex, pixelSize, bold);
    if (!bitmap) return nullptr;
    AtlasGlyph place;
    place.width = bitmap->width;
    place.height = bitmap->height;
    place.left = bitmap->left;
    place.top = bitmap->top;
    // A glyph without pixels, such as a space, takes no room but is still cached with its
    // placement.
    if (bitmap->width > 0 && bitmap->height > 0) {
        if (!Pack(bitmap->width, bitmap->height, place)) {
            platform::LogWarning("Text", "glyph too large for the atlas");
            return nullptr;
        }
        AtlasPage& page = pages[static_cast<size_t>(place.page)]->page;
        for (int row = 0; row < bitmap->height; ++row) {
            std::memcpy(&page.pixels[static_cast<size_t>(place.y + row) * static_cast<size_t>(pageSize) +
                                     static_cast<size_t>(place.x)],
                        &bitmap->pixels[static_cast<size_t>(row) * static_cast<size_t>(bitmap->width)],
                        static_cast<size_t>(bitmap->width));
        }
        ++page.revision;
    }
    // Map entries do not move when others are added, so pointers returned earlier stay valid as
    // the atlas grows.
    return &glyphs.emplace(key, place).first->second;
}

}  // namespace engine
