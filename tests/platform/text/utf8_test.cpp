/*
 * Checks UTF-8 encoding and decoding at the limits of each sequence length, and how the decoder
 * recovers from malformed bytes. Decoding goes one code point at a time through an index that the
 * decoder itself moves forward.
 */
#include "platform/text/utf8.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<char32_t> DecodeAll(std::string_view text) {
    std::vector<char32_t> out;
    // The loop has no step of its own: NextCodePoint advances i, past malformed bytes too, or the
    // loop would not end.
    for (std::size_t i = 0; i < text.size();) out.push_back(platform::NextCodePoint(text, i));
    return out;
}

}  // namespace

TEST(Utf8, EveryLengthRoundTripsAtItsEdges) {
    struct Case {
        char32_t codePoint;
        std::size_t bytes;
    };
    // The pairs sit on both sides of each change of length, such as 0x7F in one byte and 0x80 in
    // two, and on both sides of the surrogate gap, 0xD7FF and 0xE000.
    const Case cases[] = {{0x0, 1},    {0x7F, 1},   {0x80, 2},   {0x7FF, 2},   {0x800, 3},   {0x416, 2},
                          {0xD7FF, 3}, {0xE000, 3}, {0xFFFF, 3}, {0x10000, 4}, {0x1F41F, 4}, {0x10FFFF, 4}};
    for (const Case& c : cases) {
        std::string text;
        platform::AppendUtf8(c.codePoint, text);
        EXPECT_EQ(text.size(), c.bytes) << std::hex << unsigned(c.codePoint);
        std::size_t i = 0;
        EXPECT_EQ(platform::NextCodePoint(text, i), c.codePoint) << std::hex << unsigned(c.codePoint);
        EXPECT_EQ(i, text.size());
    }
    EXPECT_EQ(DecodeAll("\x44\xD0\x9D\xD0\x9A"), (std::vector<char32_t>{U'D', U'Н', U'К'}));
}

TEST(Utf8, MalformedTextDecodesToReplacementsAndNeverSwallowsTheNextCharacter) {
    constexpr char32_t R = platform::kReplacementCharacter;
    struct Case {
        const char* name;
        std::string text;
        std::vector<char32_t> decoded;
    };
    // Octal escapes where ASCII follows: a hex escape would swallow the letter.
    const Case cases[] = {
        {"lone continuation byte", "\200A", {R, U'A'}},     {"overlong two-byte NUL", "\xC0\x80", {R}},
        {"overlong three-byte slash", "\xE0\x80\xAF", {R}}, {"surrogate half", "\355\240\200B", {R, U'B'}},
        {"above U+10FFFF", "\xF4\x90\x80\x80", {R}},        {"five-byte lead", "\xF8\x88\x80\x80\x80", {R, R, R, R, R}},
        {"truncated at the end", "A\xE2\x82", {U'A', R}},   {"truncated before ASCII", "\342\202C", {R, U'C'}},
        {"lead then lead", "\xC3\xC3\xA9", {R, U'é'}},
    };
    for (const Case& c : cases) EXPECT_EQ(DecodeAll(c.text), c.decoded) << c.name;
}
