/*
 * Converts between UTF-8 and UTF-16LE one code point at a time, splitting and joining surrogate
 * pairs for those from U+10000 up. Encoding and counting walk the text alike, so Utf16Length is
 * half the byte count Utf8ToUtf16Le gives.
 */
#include "platform/crypto/utf16.h"

#include "platform/text/utf8.h"

namespace platform {
namespace {

void PushUnit(std::vector<std::uint8_t>& out, char16_t unit) {
    out.push_back(static_cast<std::uint8_t>(unit & 0xFF));
    out.push_back(static_cast<std::uint8_t>(unit >> 8));
}

}  // namespace

std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text) {
    std::vector<std::uint8_t> out;
    out.reserve(text.size() * 2);
    for (std::size_t i = 0; i < text.size();) {
        // NextCodePoint moves `i` forward itself, which is why the loop header has no step.
        const char32_t c = NextCodePoint(text, i);
        if (c >= 0x10000) {
            // U+1F600 leaves 0xF600: the top ten bits 0x3D give 0xD83D, the low ten 0x200 give
            // 0xDE00.
            const char32_t v = c - 0x10000;
            PushUnit(out, static_cast<char16_t>(0xD800 + (v >> 10)));
            PushUnit(out, static_cast<char16_t>(0xDC00 + (v & 0x3FF)));
        } else {
            PushUnit(out, static_cast<char16_t>(c));
        }
    }
    return out;
}

std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes) {
    if (bytes.size() % 2 != 0) return std::nullopt;
    std::string out;
    out.reserve(bytes.size() / 2);
    const auto unitAt = [&](std::size_t i) { return static_cast<char16_t>(bytes[i] | (bytes[i + 1] << 8)); };
    for (std::size_t i = 0; i < bytes.size(); i += 2) {
        const char16_t unit = unitAt(i);
        // A low surrogate is legal only straight after a high one, and that case is consumed
        // below.
        if (unit >= 0xDC00 && unit <= 0xDFFF) return std::nullopt;
        if (unit >= 0xD800 && unit <= 0xDBFF) {
            if (i + 2 >= bytes.size()) return std::nullopt;
            const char16_t low = unitAt(i + 2);
            if (low < 0xDC00 || low > 0xDFFF) return std::nullopt;
            AppendUtf8(0x10000 + ((static_cast<char32_t>(unit - 0xD800) << 10) | (low - 0xDC00)), out);
            // Skips the low half; with the loop's own step a pair takes four bytes.
            i += 2;
        } else {
            AppendUtf8(unit, out);
        }
    }
    return out;
}

std::size_t Utf16Length(std::string_view text) {
    std::size_t units = 0;
    for (std::size_t i = 0; i < text.size();) units += NextCodePoint(text, i) >= 0x10000 ? 2 : 1;
    return units;
}

}  // namespace platform
