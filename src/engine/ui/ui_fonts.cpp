/*
 * Holds the font stack, the glyph atlas and one texture per atlas page, shared by all callers.
 * Layout adds glyphs to the atlas on the CPU side; PageTexture uploads a page when it is asked for
 * and its revision has changed.
 */
#include "engine/ui/ui_fonts.h"

#include <optional>
#include <vector>

namespace engine::ui {
namespace {

struct PageTexture {
    std::shared_ptr<Texture> texture;
    unsigned revision = ~0u;
};

struct Shared {
    std::optional<FontStack> stack;
    GlyphAtlas atlas{1024};
    std::vector<PageTexture> pages;
};

Shared& State() {
    static Shared shared;
    return shared;
}

// White with coverage as alpha, so the quad's colour alone decides the glyph's colour.
platform::Image CoverageToImage(const GlyphAtlas::AtlasPage& page) {
    platform::Image image(page.size, page.size);
    for (std::size_t i = 0; i < page.pixels.size(); ++i) {
        std::uint8_t* pixel = &image.rgba[i * 4];
        pixel[0] = pixel[1] = pixel[2] = 255;
        pixel[3] = page.pixels[i];
    }
    return image;
}

}  // namespace

FontStack& UiFonts::Stack() {
    auto& stack = State().stack;
    // The default stack is built only if none was set before the first use.
    if (!stack) stack = FontStack::Default();
    return *stack;
}

void UiFonts::SetStack(FontStack stack) { State().stack = std::move(stack); }

GlyphAtlas& UiFonts::Atlas() { return State().atlas; }

const std::shared_ptr<Texture>& UiFonts::PageTexture(int page) {
    Shared& shared = State();
    if (page < 0 || page >= shared.atlas.PageCount()) {
        // Static because the function returns a reference.
        static const std::shared_ptr<Texture> none;
        return none;
    }
    // Growing the vector moves its entries and invalidates references returned earlier, so copy
    // the shared_ptr to keep a texture.
    if (int(shared.pages.size()) <= page) shared.pages.resize(std::size_t(page) + 1);
    auto& entry = shared.pages[std::size_t(page)];
    const GlyphAtlas::AtlasPage& source = shared.atlas.Page(page);
    if (entry.revision != source.revision || !entry.texture) {
        // Glyphs are drawn at their own pixel size, so no mipmaps: they would only soften them.
        if (!entry.texture) entry.texture = std::make_shared<Texture>(CoverageToImage(source), TextureWrap::Clamp, false);
        else entry.texture->SetPixels(CoverageToImage(source));
        entry.revision = source.revision;
    }
    return entry.texture;
}

}  // namespace engine::ui
