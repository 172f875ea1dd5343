/*
 * Chooses a font for each character by asking the main font and then the fallbacks in order. Null
 * entries are tolerated in the list and skipped by the lookups. IndexOf and At translate between a
 * font and its position, with the main font at 0 and fallback i at i + 1.
 */
#include "engine/text/font_stack.h"

#include <algorithm>

namespace engine {

FontStack::FontStack(std::shared_ptr<Font> mainFont) : main(std::move(mainFont)) {}

FontStack FontStack::Default() {
    FontStack stack(Font::FromFamily("Noto Sans"));
    // One face of the pan-CJK family covers Chinese and Korean; the KR face prefers Korean forms.
    for (const char* family : {"Noto Sans CJK SC", "Noto Sans CJK KR"}) {
        if (auto font = Font::FromFamily(family)) stack.AddFallback(std::move(font));
    }
    return stack;
}

void FontStack::AddFallback(std::shared_ptr<Font> font) {
    if (!font) return;
    fallbacks.push_back(std::move(font));
    ++revision;
}

void FontStack::AddFallbackQuietly(std::shared_ptr<Font> font) {
    if (font) fallbacks.push_back(std::move(font));
}

void FontStack::RemoveEmptyFallbacks() {
    std::erase(fallbacks, nullptr);
    // Removing gaps shifts the later fonts to lower indices, so indices obtained before this call
    // may no longer fit.
    ++revision;
}

bool FontStack::HasFallbackFamily(std::string_view family) const {
    return std::any_of(fallbacks.begin(), fallbacks.end(),
                       [&](const auto& font) { return font && font->FamilyName() == family; });
}

const Font* FontStack::FontFor(char32_t codePoint) const {
    if (main && main->HasGlyph(codePoint)) return main.get();
    for (const auto& font : fallbacks) {
        if (font && font->HasGlyph(codePoint)) return font.get();
    }
    // No font has the glyph: any font present is still returned, so null means the stack holds
    // none at all.
    if (main) return main.get();
    for (const auto& font : fallbacks) {
        if (font) return font.get();
    }
    return nullptr;
}

int FontStack::IndexOf(const Font* font) const {
    if (font == main.get()) return 0;
    for (size_t i = 0; i < fallbacks.size(); ++i) {
        if (fallbacks[i].get() == font) return static_cast<int>(i) + 1;
    }
    return -1;
}

const Font* FontStack::At(int index) const {
    if (index == 0) return main.get();
    // With two fallbacks, 1 and 2 are valid and 3 gives null.
    if (index < 1 || static_cast<size_t>(index) > fallbacks.size()) return nullptr;
    return fallbacks[static_cast<size_t>(index) - 1].get();
}

}  // namespace engine
