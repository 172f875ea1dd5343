/*
 * Keeps a secret as a salt plus a keyed digest, and checks a presented secret by repeating that
 * digest under the stored salt.
 */
#include "server/store/secret_hash.h"

#include "platform/crypto/hmac_sha256.h"

#include <algorithm>

namespace server {

std::optional<std::vector<std::uint8_t>> HashSecret(std::span<const std::uint8_t> secret) {
    std::vector<std::uint8_t> stored(kSecretHashBytes);
    const auto salt = std::span(stored).first(kSecretSaltBytes);
    if (!platform::SystemRandomBytes(salt)) return std::nullopt;
    const auto digest = platform::HmacSha256(salt, secret);
    if (!digest) return std::nullopt;
    // The digest fills bytes 16 to 47, where SecretMatches reads it back.
    std::copy(digest->begin(), digest->end(), stored.begin() + kSecretSaltBytes);
    return stored;
}

bool SecretMatches(std::span<const std::uint8_t> secret, std::span<const std::uint8_t> stored) {
    if (stored.size() != kSecretHashBytes) return false;
    const auto digest = platform::HmacSha256(stored.first(kSecretSaltBytes), secret);
    if (!digest) return false;
    std::uint8_t difference = 0;
    // XOR gives 0 for equal bytes and OR keeps any set bit, so one mismatch anywhere leaves
    // difference nonzero.
    for (std::size_t i = 0; i < digest->size(); ++i) difference |= (*digest)[i] ^ stored[kSecretSaltBytes + i];
    return difference == 0;
}

}  // namespace server
