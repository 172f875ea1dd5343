#pragma once
/// UTF-8 decoding and encoding, one code point at a time, for every layer that turns text into
/// code points or back (shaping, the UTF-16 conversion of enciphered documents). Malformed or
/// truncated sequences decode to U+FFFD, so bad text from outside never stops the caller.

#include <cstddef>
#include <string>
#include <string_view>

namespace platform {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

/// Decodes the code point that starts at `i` and moves `i` past what it used (at least one
/// byte). `i` must be less than `text.size()`.
char32_t NextCodePoint(std::string_view text, std::size_t& i);

/// Appends the UTF-8 form of one code point.
void AppendUtf8(char32_t codePoint, std::string& out);

}  // namespace platform
