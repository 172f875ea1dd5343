#pragma once
/// Decoding UTF-8 text into code points for shaping and line breaking. Invalid or truncated
/// sequences become U+FFFD so that bad text from a table or a player never stops a layout.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

/// Appends the code points of `text` to `out`.
void DecodeUtf8(std::string_view text, std::vector<char32_t>& out);
std::vector<char32_t> DecodeUtf8(std::string_view text);

/// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace engine
