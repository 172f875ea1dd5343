#pragma once
/// Rich-text tags, read into styled characters: <color=#RRGGBB> or <color=#RRGGBBAA>, <size=N>
/// (pixels), <b>, each closed by its </...> tag and nestable. A tag that is not one of these, or
/// is malformed, is kept as ordinary text, so a player's "<3" shows as typed.

#include <string_view>
#include <vector>

#include <glm/vec4.hpp>

namespace engine {

/// How a stretch of text looks. Colour channels 0..1; size in pixels.
struct TextStyle {
    glm::vec4 colour{1.0f, 1.0f, 1.0f, 1.0f};
    float size = 24.0f;
    bool bold = false;

    bool operator==(const TextStyle&) const = default;
};

/// Text as code points, each with the index of its style in `styles`.
struct StyledText {
    std::vector<char32_t> characters;
    std::vector<int> styleOf;
    std::vector<TextStyle> styles;
};

/// The text with every character in `base`.
StyledText PlainStyledText(std::string_view utf8, const TextStyle& base);
/// The text with its tags applied on top of `base` and removed.
StyledText ParseRichText(std::string_view utf8, const TextStyle& base);

}  // namespace engine
