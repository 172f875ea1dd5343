#include "platform/crypto/base64.h"

#include <mbedtls/base64.h>

namespace platform {

std::string Base64Encode(std::span<const std::uint8_t> bytes) {
    std::size_t length = 0;
    mbedtls_base64_encode(nullptr, 0, &length, bytes.data(), bytes.size());  // asks for the size
    std::string text(length, '\0');
    if (mbedtls_base64_encode(reinterpret_cast<unsigned char*>(text.data()), text.size(), &length, bytes.data(),
                              bytes.size()) != 0) {
        return {};
    }
    text.resize(length);  // the size asked for counts the closing zero
    return text;
}

std::optional<std::vector<std::uint8_t>> Base64Decode(std::string_view text) {
    // The stored form is always padded to whole groups of four; a cut text is not ours.
    std::size_t significant = 0;
    for (char c : text) significant += (c != ' ' && c != '\r' && c != '\n') ? 1 : 0;
    if (significant % 4 != 0) return std::nullopt;
    const auto* source = reinterpret_cast<const unsigned char*>(text.data());
    std::size_t length = 0;
    const int probe = mbedtls_base64_decode(nullptr, 0, &length, source, text.size());
    if (probe == MBEDTLS_ERR_BASE64_INVALID_CHARACTER) return std::nullopt;
    std::vector<std::uint8_t> bytes(length);
    if (mbedtls_base64_decode(bytes.data(), bytes.size(), &length, source, text.size()) != 0) return std::nullopt;
    bytes.resize(length);
    return bytes;
}

}  // namespace platform
