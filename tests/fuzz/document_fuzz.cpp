// Feeds arbitrary stored texts to the document reader: Base64, the cipher, UTF-16 and the XML
// parser must refuse anything they cannot read without crashing; whatever parses must write back
// a text that parses to the same document.

#include "storage/prefs/document_cipher.h"
#include "storage/prefs/preference_document.h"
#include "storage/prefs/value_text.h"

#include <cstdint>
#include <cstdlib>
#include <string_view>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const MyFramework::SafePlayerPrefs cipher({}, [] { return std::pair<platform::DesKey, platform::DesKey>{}; });
    try {
        cipher.Decrypt(text, MyFramework::CipherDocument{1, 3, false, "/fuzz"});
    } catch (const MyFramework::DocumentCipherError&) {
    }
    if (auto document = MyFramework::PreferenceDocument::Parse(text)) {
        const std::string written = document->Text();
        auto again = MyFramework::PreferenceDocument::Parse(written);
        if (!again || again->Text() != written) std::abort();
        for (const auto& [key, value] : document->Elements("creatures1")) {
            try {
                MyFramework::ValueText::StringToBytes(value);
            } catch (const MyFramework::ValueTextError&) {
            }
        }
    }
    return 0;
}
