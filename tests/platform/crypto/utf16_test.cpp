#include "platform/crypto/utf16.h"

#include <gtest/gtest.h>

using platform::Utf16LeToUtf8;
using platform::Utf16Length;
using platform::Utf8ToUtf16Le;

TEST(Utf16, ConvertsLatinCyrillicAndAstralText) {
    const std::pair<std::string, std::vector<std::uint8_t>> cases[] = {
        {"A", {0x41, 0x00}},
        {"\xD0\x96", {0x16, 0x04}},                          // Ж
        {"\xF0\x9F\x98\x80", {0x3D, 0xD8, 0x00, 0xDE}},      // a surrogate pair
        {"", {}},
    };
    for (const auto& [text, bytes] : cases) {
        EXPECT_EQ(Utf8ToUtf16Le(text), bytes);
        EXPECT_EQ(Utf16LeToUtf8(bytes), text);
        EXPECT_EQ(Utf16Length(text), bytes.size() / 2);
    }
}

TEST(Utf16, RefusesOddLengthsAndLoneSurrogates) {
    EXPECT_FALSE(Utf16LeToUtf8(std::vector<std::uint8_t>{0x41}).has_value());
    EXPECT_FALSE(Utf16LeToUtf8(std::vector<std::uint8_t>{0x00, 0xDC, 0x41, 0x00}).has_value());
    EXPECT_FALSE(Utf16LeToUtf8(std::vector<std::uint8_t>{0x3D, 0xD8}).has_value());
    EXPECT_EQ(Utf8ToUtf16Le("\xFF"), (std::vector<std::uint8_t>{0xFD, 0xFF}));  // malformed UTF-8 -> U+FFFD
}
