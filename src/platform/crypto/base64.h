#pragma once
/// Standard Base64 (RFC 4648 alphabet, "=" padding, no line breaks), the stored form of the
/// enciphered documents. Stateless and thread-safe.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

std::string Base64Encode(std::span<const std::uint8_t> bytes);

/// The bytes of a Base64 text; empty when the text is not valid Base64. Line breaks and spaces
/// between the groups are allowed, as older writers of the same files put them there.
std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text);

}  // namespace platform
