/*
 * Hashes the whole input in one Mbed TLS call, whose last argument 0 selects SHA-256 over SHA-224.
 */
#include "platform/crypto/sha256.h"

#include <mbedtls/sha256.h>

namespace platform {

std::array<std::uint8_t, 32> Sha256(std::span<const std::uint8_t> bytes) {
    std::array<std::uint8_t, 32> digest{};
    mbedtls_sha256_ret(bytes.data(), bytes.size(), digest.data(), 0);
    return digest;
}

}  // namespace platform
