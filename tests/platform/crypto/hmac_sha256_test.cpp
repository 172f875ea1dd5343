#include "platform/crypto/hmac_sha256.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace platform {
namespace {

std::string Hex(std::span<const std::uint8_t> bytes) {
    static const char kDigits[] = "0123456789abcdef";
    std::string text;
    for (std::uint8_t b : bytes) {
        text += kDigits[b >> 4U];
        text += kDigits[b & 15U];
    }
    return text;
}

std::vector<std::uint8_t> Of(std::string_view text) { return {text.begin(), text.end()}; }

TEST(HmacSha256, MatchesThePublishedTestVectors) {
    struct Case {
        std::vector<std::uint8_t> key;
        std::string message;
        const char* digest;
    };
    const Case cases[] = {
        {std::vector<std::uint8_t>(20, 0x0b), "Hi There", "b0344c61d8db38535ca8afceaf0bf12b881dc200c9833da726e9376c2e32cff7"},
        {Of("Jefe"), "what do ya want for nothing?", "5bdcc146bf60754e6a042426089575c75a003f089d2739839dec58b964ec3843"},
    };
    for (const Case& c : cases) {
        const auto digest = HmacSha256(c.key, Of(c.message));
        ASSERT_TRUE(digest);
        EXPECT_EQ(Hex(*digest), c.digest);
    }
}

TEST(HmacSha256, SystemRandomBytesAreNotAllTheSame) {
    std::vector<std::uint8_t> first(32), second(32);
    ASSERT_TRUE(SystemRandomBytes(first));
    ASSERT_TRUE(SystemRandomBytes(second));
    EXPECT_NE(first, second);
}

}  // namespace
}  // namespace platform
