#pragma once
/// The cipher of the preference documents (`SafePlayerPrefs`, "safe player preferences"): a
/// document's XML text becomes DES-CBC/PKCS#7 cipher bytes of its UTF-16LE form, stored as Base64.
/// Document 0 uses the fixed pair of the settings; documents 1 to 5 use a pair derived from the
/// installation's key material, so their files open only where the same user id is in effect;
/// a legacy pair is tried for documents never written with the current keys.
/// The codec keeps no state and is safe from any thread.

#include "storage/prefs/cipher_settings.h"
#include "storage/prefs/preference_document.h"

#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>

namespace MyFramework {

/// A stored text that cannot be turned back into a document.
class DocumentCipherError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

/// What the cipher needs to know of a document.
struct CipherDocument {
    std::uint8_t id = 0;           // 0 to 5
    std::uint8_t nameByte = 0;     // 8-bit sum of the file name (0 for document 0)
    bool was = true;               // written with the current keys at least once
    std::string filePath;          // full path (empty for document 0)
};

struct DocumentKeys {
    platform::DesKey key;
    platform::DesKey iv;
};

/// The installation's two 8-byte key-material values (made on first use, see user_id.h).
using KeyMaterialSource = std::function<std::pair<platform::DesKey, platform::DesKey>()>;

/// Sum, wrapping at 8 bits, of the low byte of every UTF-16 code unit of a text.
std::uint8_t NameSum(std::string_view utf8);

class SafePlayerPrefs {
public:
    SafePlayerPrefs(CipherSettings settings, KeyMaterialSource keyMaterial);

    std::string Encrypt(std::string_view text, const CipherDocument& document) const;
    /// Base64, keys, decipher, UTF-16LE, XML. A text that is not Base64 fails at once; any later
    /// failure falls back to the legacy pair while the document was never written with the
    /// current keys. Throws `DocumentCipherError`.
    PreferenceDocument Decrypt(std::string_view stored, const CipherDocument& document) const;
    PreferenceDocument DecryptOld(std::string_view stored, std::uint8_t pathSum) const;

    DocumentKeys KeysFor(const CipherDocument& document) const;
    DocumentKeys LegacyKeys(std::uint8_t pathSum) const;
    const CipherSettings& Settings() const { return settings_; }

private:
    CipherSettings settings_;
    KeyMaterialSource keyMaterial_;
};

}  // namespace MyFramework
