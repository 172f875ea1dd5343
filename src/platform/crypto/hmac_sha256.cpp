/*
 * Computes a keyed digest with one Mbed TLS call and fills buffers from the kernel's getrandom;
 * both report failure through the return value.
 */
#include "platform/crypto/hmac_sha256.h"

#include <mbedtls/md.h>
#include <sys/random.h>

namespace platform {

std::optional<std::array<std::uint8_t, 32>> HmacSha256(std::span<const std::uint8_t> key, std::span<const std::uint8_t> message) {
    std::array<std::uint8_t, 32> digest{};
    const mbedtls_md_info_t* sha256 = mbedtls_md_info_from_type(MBEDTLS_MD_SHA256);
    if (sha256 == nullptr) return std::nullopt;
    if (mbedtls_md_hmac(sha256, key.data(), key.size(), message.data(), message.size(), digest.data()) != 0) return std::nullopt;
    return digest;
}

bool SystemRandomBytes(std::span<std::uint8_t> out) {
    std::size_t filled = 0;
    while (filled < out.size()) {
        // getrandom may deliver fewer bytes than asked, so each call continues behind the part
        // already filled; an empty `out` succeeds without a call.
        const ssize_t got = getrandom(out.data() + filled, out.size() - filled, 0);
        if (got <= 0) return false;
        filled += static_cast<std::size_t>(got);
    }
    return true;
}

}  // namespace platform
