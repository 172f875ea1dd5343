#pragma once
/// The stored form of a player's per-install secret: a random 16-byte salt followed by
/// HMAC-SHA-256(key = salt, message = secret). The secret itself is 256 random bits, so a salted
/// keyed hash is enough; a slow password hash would only slow every connection down.
/// Pure functions apart from the salt's random bytes; any thread.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace server {

inline constexpr std::size_t kSecretSaltBytes = 16;
inline constexpr std::size_t kSecretHashBytes = kSecretSaltBytes + 32;

/// A fresh salted hash of `secret`; empty when the system gave no random bytes.
std::optional<std::vector<std::uint8_t>> HashSecret(std::span<const std::uint8_t> secret);
/// Whether `secret` hashes to `stored` under the salt `stored` begins with. The comparison takes
/// the same time wherever the first difference is; a stored value of the wrong length never matches.
bool SecretMatches(std::span<const std::uint8_t> secret, std::span<const std::uint8_t> stored);

}  // namespace server
