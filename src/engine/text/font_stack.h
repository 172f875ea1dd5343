#pragma once
/// A main font and its fallback fonts, asked in order for each character: the first font that has
/// a glyph draws it. Fallbacks can be added while the game runs (fonts of the operating system
/// loaded a few per frame) and are listed for whoever adds them. Main thread only.

#include <memory>
#include <string_view>
#include <vector>

#include "engine/text/font.h"

namespace engine {

class FontStack {
public:
    explicit FontStack(std::shared_ptr<Font> mainFont = nullptr);

    /// The stack of the installed Noto fonts for Latin, Cyrillic, Chinese and Korean.
    static FontStack Default();

    const std::shared_ptr<Font>& Main() const { return main; }

    /// The fallback list in order. Entries may be empty after `SetFallbacks` with gaps.
    const std::vector<std::shared_ptr<Font>>& Fallbacks() const { return fallbacks; }
    void SetFallbacks(std::vector<std::shared_ptr<Font>> list) { fallbacks = std::move(list); ++revision; }
    void AddFallback(std::shared_ptr<Font> font);
    /// Adds a fallback without telling the texts, for a loader that adds many in a row and then
    /// calls `Touch` once: every text then lays itself out again with all of them.
    void AddFallbackQuietly(std::shared_ptr<Font> font);
    void Touch() { ++revision; }
    /// Drops the empty entries of the fallback list.
    void RemoveEmptyFallbacks();
    /// Whether a font of the fallback list has this family name.
    bool HasFallbackFamily(std::string_view family) const;

    /// The font that draws `codePoint`: the first with a glyph, else the main font (whose
    /// missing-glyph box then shows).
    const Font* FontFor(char32_t codePoint) const;
    /// Index of a font in the stack: 0 the main font, 1.. the fallbacks; -1 when not present.
    int IndexOf(const Font* font) const;
    const Font* At(int index) const;

    /// Changes whenever the fallback list changes, so that laid-out texts know to rebuild.
    unsigned Revision() const { return revision; }

private:
    std::shared_ptr<Font> main;
    std::vector<std::shared_ptr<Font>> fallbacks;
    unsigned revision = 0;
};

}  // namespace engine
