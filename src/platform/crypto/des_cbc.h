#pragma once
/// DES in CBC mode with PKCS#7 padding: the cipher of the stored preference documents and of the
/// shipped balance table. Keys and initialisation vectors are 8 bytes each. Stateless and
/// thread-safe; every call builds its own cipher context.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr std::size_t kDesBlockSize = 8;
using DesKey = std::array<std::uint8_t, kDesBlockSize>;

/// Enciphers `plain`, padding it to whole blocks (PKCS#7 always adds 1 to 8 bytes).
std::vector<std::uint8_t> DesCbcEncrypt(const DesKey& key, const DesKey& iv, std::span<const std::uint8_t> plain);

/// Deciphers and strips the padding. Empty when the length is not a whole number of blocks or
/// the padding is not valid PKCS#7 (which is what a wrong key usually gives).
std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesKey& key, const DesKey& iv,
                                                       std::span<const std::uint8_t> cipher);

}  // namespace platform
