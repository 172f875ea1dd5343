/*
 * Converts between UTF-8 and code points through the platform helpers; decoding relies on
 * `NextCodePoint` to move the index forward, or its loop would not end.
 */
#include "engine/text/utf8.h"

#include "platform/text/utf8.h"

namespace engine {

void DecodeUtf8(std::string_view text, std::vector<char32_t>& out) {
    for (std::size_t i = 0; i < text.size();) out.push_back(platform::NextCodePoint(text, i));
}

std::vector<char32_t> DecodeUtf8(std::string_view text) {
    std::vector<char32_t> out;
    out.reserve(text.size());
    DecodeUtf8(text, out);
    return out;
}

void AppendUtf8(char32_t c, std::string& out) { platform::AppendUtf8(c, out); }

}  // namespace engine
