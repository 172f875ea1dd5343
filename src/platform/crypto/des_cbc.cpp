/*
 * Adds padding, runs DES in CBC mode, and reverses both on the way back. Both public functions go
 * through Crypt, which needs whole blocks, so padding is added before it and checked and stripped
 * after it. The initialisation vector is not part of the output, so decrypting needs the same key
 * and vector passed in again.
 */
#include "platform/crypto/des_cbc.h"

#include <mbedtls/des.h>

namespace platform {
namespace {

/// Owns an Mbed TLS DES context for the length of one call.
class DesContext {
public:
    DesContext() { mbedtls_des_init(&context_); }
    ~DesContext() { mbedtls_des_free(&context_); }
    DesContext(const DesContext&) = delete;
    DesContext& operator=(const DesContext&) = delete;
    mbedtls_des_context* Get() { return &context_; }

private:
    mbedtls_des_context context_;
};

std::vector<std::uint8_t> Crypt(const DesKey& key, const DesKey& iv, std::vector<std::uint8_t> data, int mode) {
    DesContext context;
    if (mode == MBEDTLS_DES_ENCRYPT) {
        mbedtls_des_setkey_enc(context.Get(), key.data());
    } else {
        // The key schedule has to match the mode given to the CBC call below.
        mbedtls_des_setkey_dec(context.Get(), key.data());
    }
    DesKey chain = iv;  // CBC updates the vector in place; the caller's stays untouched
    std::vector<std::uint8_t> out(data.size());
    if (!data.empty()) mbedtls_des_crypt_cbc(context.Get(), mode, data.size(), chain.data(), data.data(), out.data());
    return out;
}

}  // namespace

std::vector<std::uint8_t> DesCbcEncrypt(const DesKey& key, const DesKey& iv, std::span<const std::uint8_t> plain) {
    // 5 bytes get 3 bytes of value 3; 16 bytes get a whole extra block of 8s, so the last byte is
    // a pad count in every case.
    const std::size_t padding = kDesBlockSize - plain.size() % kDesBlockSize;
    std::vector<std::uint8_t> padded(plain.begin(), plain.end());
    padded.insert(padded.end(), padding, static_cast<std::uint8_t>(padding));
    return Crypt(key, iv, std::move(padded), MBEDTLS_DES_ENCRYPT);
}

std::optional<std::vector<std::uint8_t>> DesCbcDecrypt(const DesKey& key, const DesKey& iv,
                                                       std::span<const std::uint8_t> cipher) {
    if (cipher.empty() || cipher.size() % kDesBlockSize != 0) return std::nullopt;
    auto plain = Crypt(key, iv, {cipher.begin(), cipher.end()}, MBEDTLS_DES_DECRYPT);
    // The length check above guarantees at least one block, so back() is valid and a count of 1 to
    // 8 cannot reach before the start.
    const std::uint8_t padding = plain.back();
    if (padding == 0 || padding > kDesBlockSize) return std::nullopt;
    for (std::size_t i = plain.size() - padding; i < plain.size(); ++i) {
        if (plain[i] != padding) return std::nullopt;
    }
    plain.resize(plain.size() - padding);
    return plain;
}

}  // namespace platform
