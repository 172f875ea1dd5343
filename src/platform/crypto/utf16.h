#pragma once
/// UTF-8 text to and from UTF-16 little-endian bytes without a byte-order mark: the plain form
/// under the document cipher. Stateless and thread-safe.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// The UTF-16LE bytes of a UTF-8 text; a malformed UTF-8 sequence becomes U+FFFD.
std::vector<std::uint8_t> Utf8ToUtf16Le(std::string_view text);

/// The UTF-8 text of UTF-16LE bytes; empty for an odd byte count or an unpaired surrogate.
std::optional<std::string> Utf16LeToUtf8(std::span<const std::uint8_t> bytes);

/// Number of UTF-16 code units of a UTF-8 text (what the game's texts count as characters).
std::size_t Utf16Length(std::string_view text);

}  // namespace platform
