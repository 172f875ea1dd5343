#include "platform/crypto/base64.h"

#include <gtest/gtest.h>

#include <string>

using platform::Base64Decode;
using platform::Base64Encode;

namespace {
std::vector<std::uint8_t> Bytes(std::string_view text) { return {text.begin(), text.end()}; }
}  // namespace

TEST(Base64, EncodesAndDecodesTheStandardExamples) {
    const std::pair<const char*, const char*> cases[] = {
        {"", ""}, {"f", "Zg=="}, {"fo", "Zm8="}, {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {"foobar", "Zm9vYmFy"},
    };
    for (const auto& [plain, text] : cases) {
        EXPECT_EQ(Base64Encode(Bytes(plain)), text);
        EXPECT_EQ(Base64Decode(text), Bytes(plain)) << text;
    }
    const std::vector<std::uint8_t> high{0xFB, 0xFF, 0xBF};
    EXPECT_EQ(Base64Encode(high), "+/+/");
}

TEST(Base64, RefusesTextThatIsNotBase64) {
    for (const char* text : {"Zm9v!", "Zm9", "Z===", "Zm9v\x01", "\xD0\x96\xD0\x96"}) {
        EXPECT_FALSE(Base64Decode(text).has_value()) << text;
    }
}
