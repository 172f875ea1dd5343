#pragma once
/// SHA-256 digests, used to derive fixed keys from key material. Stateless and thread-safe.

#include <array>
#include <cstdint>
#include <span>

namespace platform {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes);

}  // namespace platform
