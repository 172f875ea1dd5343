/*
 * Turns UTF-8 text into code points, each with an index into a list of distinct styles.
 * ParseRichText scans for tags and passes their text to OpenTags, which keeps the open colours,
 * sizes and bold depth; the current style is then rebuilt from the base. Text in angle brackets
 * that OpenTags refuses stays in the output as ordinary characters.
 */
#include "engine/text/rich_text_markup.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/text/utf8.h"

namespace engine {
namespace {

constexpr float kLargestSize = 512.0f;

std::optional<int> HexDigit(char32_t c) {
    if (c >= '0' && c <= '9') return static_cast<int>(c - '0');
    if (c >= 'a' && c <= 'f') return static_cast<int>(c - 'a' + 10);
    if (c >= 'A' && c <= 'F') return static_cast<int>(c - 'A' + 10);
    return std::nullopt;
}

std::optional<glm::vec4> ParseColour(std::u32string_view value) {
    if (value.size() != 7 && value.size() != 9) return std::nullopt;
    if (value[0] != '#') return std::nullopt;
    glm::vec4 colour{1.0f};
    // Seven characters give channels 0 to 2 and leave alpha at 1; nine add channel 3. "#FF8000"
    // becomes 1, 128 / 255 and 0.
    for (size_t channel = 0; channel * 2 + 1 < value.size(); ++channel) {
        const auto high = HexDigit(value[channel * 2 + 1]);
        const auto low = HexDigit(value[channel * 2 + 2]);
        if (!high || !low) return std::nullopt;
        colour[static_cast<int>(channel)] = static_cast<float>(*high * 16 + *low) / 255.0f;
    }
    return colour;
}

std::optional<float> ParseSize(std::u32string_view value) {
    std::string ascii;
    for (char32_t c : value) {
        // Without this check the narrowing cast could turn another character into a digit: U+0131
        // would become '1'.
        if (c > 127) return std::nullopt;
        ascii.push_back(static_cast<char>(c));
    }
    float size = 0;
    const auto [end, error] = std::from_chars(ascii.data(), ascii.data() + ascii.size(), size);
    // The whole value must be a number, so "12px" is refused. The negated comparison also refuses
    // NaN, which from_chars can produce.
    if (error != std::errc{} || end != ascii.data() + ascii.size() || !(size > 0.0f)) return std::nullopt;
    return size < kLargestSize ? size : kLargestSize;
}

/// The style stacks of the open tags; each tag kind closes only its own kind.
struct OpenTags {
    std::vector<glm::vec4> colours;
    std::vector<float> sizes;
    int bold = 0;

    // Starts from the base style each time, so closing the last tag of a kind brings the base
    // value back. A base that is already bold stays bold.
    TextStyle Apply(TextStyle style) const {
        if (!colours.empty()) style.colour = colours.back();
        if (!sizes.empty()) style.size = sizes.back();
        if (bold > 0) style.bold = true;
        return style;
    }

    /// Applies the tag's text (between < and >); false when it is not a tag we know.
    bool Take(std::u32string_view tag) {
        if (tag == U"b") return ++bold, true;
        if (tag == U"/b") return Close(bold);
        if (tag == U"/color") return Pop(colours);
        if (tag == U"/size") return Pop(sizes);
        if (tag.starts_with(U"color=")) {
            const auto colour = ParseColour(tag.substr(6));
            if (colour) colours.push_back(*colour);
            return colour.has_value();
        }
        if (tag.starts_with(U"size=")) {
            const auto size = ParseSize(tag.substr(5));
            if (size) sizes.push_back(*size);
            return size.has_value();
        }
        return false;
    }

    // A closing tag with nothing open returns false, which makes the parser show it as text.
    static bool Close(int& count) {
        if (count == 0) return false;
        --count;
        return true;
    }
    template <typename T>
    static bool Pop(std::vector<T>& stack) {
        if (stack.empty()) return false;
        stack.pop_back();
        return true;
    }
};

// Equal styles share one entry and entries are only appended, so indices already given out stay
// right. "a<b>b</b>c" yields indices 0, 1, 0.
int StyleIndex(StyledText& text, const TextStyle& style) {
    for (size_t i = 0; i < text.styles.size(); ++i) {
        if (text.styles[i] == style) return static_cast<int>(i);
    }
    text.styles.push_back(style);
    return static_cast<int>(text.styles.size()) - 1;
}

}  // namespace

StyledText PlainStyledText(std::string_view utf8, const TextStyle& base) {
    StyledText text;
    text.styles.push_back(base);
    DecodeUtf8(utf8, text.characters);
    text.styleOf.assign(text.characters.size(), 0);
    return text;
}

StyledText ParseRichText(std::string_view utf8, const TextStyle& base) {
    const std::vector<char32_t> source = DecodeUtf8(utf8);
    const std::u32string_view all(source.data(), source.size());
    StyledText text;
    OpenTags tags;
    int style = StyleIndex(text, base);
    for (size_t i = 0; i < all.size(); ++i) {
        if (all[i] == '<') {
            const size_t close = all.find('>', i + 1);
            // Take changes the open tags only when it accepts the text. On refusal just the '<' is
            // emitted and scanning goes on at the next character, so in "1 < 2 <b>x</b>" the later
            // bold tag still works.
            if (close != std::u32string_view::npos && tags.Take(all.substr(i + 1, close - i - 1))) {
                style = StyleIndex(text, tags.Apply(base));
                // The loop's increment then steps past the '>'.
                i = close;
                continue;
            }
        }
        text.characters.push_back(all[i]);
        text.styleOf.push_back(style);
    }
    return text;
}

}  // namespace engine
