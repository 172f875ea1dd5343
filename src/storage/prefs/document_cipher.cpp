/*
 * Turns a document's text into Base64 of DES-CBC cipher bytes and back, choosing the key pair by
 * document. Encrypt and the first attempt of Decrypt both take their pair from KeysFor, so both
 * must be given the same id and name byte. A reading stage that fails throws DocumentCipherError,
 * which Decrypt catches to decide whether the legacy pair is tried.
 */
#include "storage/prefs/document_cipher.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/sha256.h"
#include "platform/crypto/utf16.h"

#include <vector>

namespace MyFramework {
namespace {

constexpr std::string_view kDocumentKeyLabel = "vantrel-document-key";

std::vector<std::uint8_t> DecodeBase64(std::string_view stored) {
    auto bytes = platform::Base64Decode(stored);
    if (!bytes) throw DocumentCipherError("stored text is not Base64");
    return std::move(*bytes);
}

PreferenceDocument DecipherToDocument(const std::vector<std::uint8_t>& cipher, const DocumentKeys& keys) {
    const auto plain = platform::DesCbcDecrypt(keys.key, keys.iv, cipher);
    if (!plain) throw DocumentCipherError("document does not decipher");
    const auto text = platform::Utf16LeToUtf8(*plain);
    if (!text) throw DocumentCipherError("deciphered document is not UTF-16 text");
    auto document = PreferenceDocument::Parse(*text);
    if (!document) throw DocumentCipherError("deciphered document is not a preference document");
    return std::move(*document);
}

}  // namespace

bool ParseDesKey(std::string_view hex, platform::DesKey& key) {
    if (hex.size() != 2 * key.size()) return false;
    const auto digit = [](char c) -> int {
        if (c >= '0' && c <= '9') return c - '0';
        if (c >= 'a' && c <= 'f') return c - 'a' + 10;
        if (c >= 'A' && c <= 'F') return c - 'A' + 10;
        return -1;
    };
    // Parsed into a local first, so that a bad digit halfway leaves the caller's key as it was.
    platform::DesKey parsed{};
    for (std::size_t i = 0; i < key.size(); ++i) {
        const int high = digit(hex[2 * i]);
        const int low = digit(hex[2 * i + 1]);
        if (high < 0 || low < 0) return false;
        // Two digits make one byte: "9c" gives 9 * 16 + 12 = 156.
        parsed[i] = static_cast<std::uint8_t>(high * 16 + low);
    }
    key = parsed;
    return true;
}

std::uint8_t NameSum(std::string_view utf8) {
    const auto units = platform::Utf8ToUtf16Le(utf8);
    std::uint8_t sum = 0;
    // Steps two bytes at a time to take the low byte of each little-endian unit; "zzz" sums to 366
    // and wraps to 110.
    for (std::size_t i = 0; i < units.size(); i += 2) sum = static_cast<std::uint8_t>(sum + units[i]);
    return sum;
}

SafePlayerPrefs::SafePlayerPrefs(CipherSettings settings, KeyMaterialSource keyMaterial)
    : settings_(settings), keyMaterial_(std::move(keyMaterial)) {}

DocumentKeys SafePlayerPrefs::KeysFor(const CipherDocument& document) const {
    // Document 0 must not ask for key material, since that is itself read through document 0.
    if (document.id == 0) return {settings_.key0, settings_.iv0};
    // One digest over the key material, the number and the name byte: the same inputs always give
    // the same pair, and two documents of one installation never share a pair.
    const auto [u1, u2] = keyMaterial_();
    std::vector<std::uint8_t> input(kDocumentKeyLabel.begin(), kDocumentKeyLabel.end());
    input.insert(input.end(), u1.begin(), u1.end());
    input.insert(input.end(), u2.begin(), u2.end());
    input.push_back(document.id);
    input.push_back(document.nameByte);
    const auto digest = platform::Sha256(input);
    DocumentKeys keys{};
    // SHA-256 gives 32 bytes: the first 8 become the key, the next 8 the vector, and the other 16
    // are dropped.
    std::copy_n(digest.begin(), 8, keys.key.begin());
    std::copy_n(digest.begin() + 8, 8, keys.iv.begin());
    return keys;
}

DocumentKeys SafePlayerPrefs::LegacyKeys(std::uint8_t pathSum) const {
    DocumentKeys keys{settings_.key0, settings_.iv0};
    for (std::size_t i = 0; i < keys.key.size(); ++i) {
        keys.key[i] = static_cast<std::uint8_t>(keys.key[i] ^ pathSum);
        // The vector's mask also moves with the position and wraps: pathSum 250 at i = 7 gives
        // 257, so 1.
        keys.iv[i] = static_cast<std::uint8_t>(keys.iv[i] ^ static_cast<std::uint8_t>(pathSum + i));
    }
    return keys;
}

std::string SafePlayerPrefs::Encrypt(std::string_view text, const CipherDocument& document) const {
    const auto keys = KeysFor(document);
    return platform::Base64Encode(platform::DesCbcEncrypt(keys.key, keys.iv, platform::Utf8ToUtf16Le(text)));
}

PreferenceDocument SafePlayerPrefs::Decrypt(std::string_view stored, const CipherDocument& document) const {
    const auto cipher = DecodeBase64(stored);
    const auto keys = KeysFor(document);
    try {
        return DecipherToDocument(cipher, keys);
    } catch (const DocumentCipherError&) {
        // Once written with the current keys, a document is not tried with the legacy pair, so
        // this failure goes to the caller.
        if (document.was) throw;
    }
    // The legacy pair depends on the full path, so moving the file usually changes it.
    return DecryptOld(stored, NameSum(document.filePath));
}

PreferenceDocument SafePlayerPrefs::DecryptOld(std::string_view stored, std::uint8_t pathSum) const {
    return DecipherToDocument(DecodeBase64(stored), LegacyKeys(pathSum));
}

}  // namespace MyFramework
