#pragma once
/// The fonts and glyph textures that every `Text` of the UI shares: one font stack (the installed
/// Noto fonts for Latin, Cyrillic, Chinese and Korean unless replaced, plus fallbacks added
/// while the game runs), one glyph atlas, and a texture for each atlas page, refreshed when
/// glyphs were added to it. Made on first use; main thread only.

#include "engine/render/texture.h"
#include "engine/text/font_stack.h"
#include "engine/text/glyph_atlas.h"

#include <memory>

namespace engine::ui {

class UiFonts {
public:
    /// The shared stack; add fallbacks to it and every text lays itself out again.
    static FontStack& Stack();
    static void SetStack(FontStack stack);
    static GlyphAtlas& Atlas();
    /// The texture of atlas page `page`: white, with the glyphs' coverage in alpha.
    static const std::shared_ptr<Texture>& PageTexture(int page);
};

}  // namespace engine::ui
