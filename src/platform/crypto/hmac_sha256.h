#pragma once
/// HMAC-SHA-256 (RFC 2104 over SHA-256) and random bytes from the system. Stateless and thread-safe.

#include <array>
#include <cstdint>
#include <optional>
#include <span>

namespace platform {

/// The keyed digest of `message`; absent only when the crypto library fails.
std::optional<std::array<std::uint8_t, 32>> HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message);
/// Fills `out` from the system's random source; false (and `out` unspecified) when it gave none.
bool SystemRandomBytes(std::span<std::uint8_t> out);

}  // namespace platform
