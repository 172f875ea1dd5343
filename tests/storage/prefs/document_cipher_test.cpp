/*
 * Checks how the text of a preference document is encrypted and which keys open it again. The keys
 * depend on the document's description and, for file documents, on key material that the test
 * hands in as a function. A legacy key pair is accepted as a second choice under one condition.
 */
#include "storage/prefs/document_cipher.h"

#include "platform/crypto/base64.h"
#include "platform/crypto/utf16.h"

#include <gtest/gtest.h>

using namespace MyFramework;

namespace {

// Two different keys made from one number; different seeds stand for different installations.
KeyMaterialSource Material(std::uint8_t seed) {
    return [seed] {
        platform::DesKey a{}, b{};
        a.fill(seed);
        b.fill(static_cast<std::uint8_t>(seed + 1));
        return std::pair{a, b};
    };
}

const std::string kEmpty(PreferenceDocument::kEmptyText);

}  // namespace

// The sizes follow from the steps: 55 characters are 110 bytes in UTF-16, padding to 8-byte DES
// blocks makes 112, and Base64 turns these into 38 groups of four, 152 characters.
TEST(DocumentCipher, DocumentZeroIsFixedAndTheEmptyDocumentHasItsKnownSize) {
    SafePlayerPrefs cipher({}, Material(1));
    const CipherDocument zero{};
    ASSERT_EQ(kEmpty.size(), 55u);
    const std::string stored = cipher.Encrypt(kEmpty, zero);
    EXPECT_EQ(stored, cipher.Encrypt(kEmpty, zero));
    EXPECT_EQ(stored.size(), 152u);
    EXPECT_EQ(platform::Base64Decode(stored)->size(), 112u);
    EXPECT_EQ(cipher.Decrypt(stored, zero).Text(), kEmpty);
}

TEST(DocumentCipher, FileDocumentsOpenOnlyWithTheSameKeyMaterial) {
    SafePlayerPrefs mine({}, Material(1));
    SafePlayerPrefs theirs({}, Material(7));
    const CipherDocument four{4, NameSum("org.vantrel.game.myPlayerPrefs04.xml"), true, "/d/org.vantrel.game.myPlayerPrefs04.xml"};
    CipherDocument five = four;
    five.id = 5;
    const std::string stored = mine.Encrypt(kEmpty, four);
    EXPECT_NE(stored, mine.Encrypt(kEmpty, five));  // each document its own pair
    EXPECT_EQ(mine.Decrypt(stored, four).Text(), kEmpty);
    EXPECT_THROW(theirs.Decrypt(stored, four), DocumentCipherError);
}

TEST(DocumentCipher, TriesTheLegacyPairOnlyForDocumentsNeverWritten) {
    SafePlayerPrefs cipher({}, Material(1));
    CipherDocument two{2, 17, false, "/data/org.vantrel.game.myPlayerPrefs02.xml"};
    // The legacy pair comes from the sum of the whole path, not from the 17 in the description.
    const auto legacy = cipher.LegacyKeys(NameSum(two.filePath));
    const std::string oldFile = platform::Base64Encode(platform::DesCbcEncrypt(legacy.key, legacy.iv, platform::Utf8ToUtf16Le(kEmpty)));
    EXPECT_EQ(cipher.Decrypt(oldFile, two).Text(), kEmpty);
    two.was = true;
    EXPECT_THROW(cipher.Decrypt(oldFile, two), DocumentCipherError);
}

TEST(DocumentCipher, TextThatIsNotBase64FailsAtOnce) {
    int materialCalls = 0;
    SafePlayerPrefs cipher({}, [&] {
        ++materialCalls;
        return Material(1)();
    });
    // The space and the exclamation mark are outside the Base64 alphabet, so decoding must fail
    // before the key material is asked for.
    const CipherDocument one{1, 3, false, "/x"};
    EXPECT_THROW(cipher.Decrypt("not base64!", one), DocumentCipherError);
    EXPECT_EQ(materialCalls, 0);
}
