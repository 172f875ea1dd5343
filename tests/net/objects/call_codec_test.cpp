/*
 * Checks how call arguments become bytes and return. Values are written through WriteCallValue and
 * read by ReadCallValue, which is told the kind because the bytes carry no type tag. Malformed
 * input must end in a ByteReadError.
 */
#include "net/objects/call_codec.h"

#include <gtest/gtest.h>

namespace MyFramework::Network {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes Written(const CallValue& value) {
    platform::ByteWriter writer;
    WriteCallValue(writer, value);
    return writer.Take();
}

TEST(CallCodec, ValuesHaveTheirWireForm) {
    struct Case {
        CallValue value;
        Bytes bytes;
    };
    // Numbers are little-endian. A string has a two-byte length in front, an array a four-byte
    // count.
    const std::vector<Case> cases = {
        {std::string("abc"), {3, 0, 0x61, 0x62, 0x63}},
        {std::string(), {0, 0}},
        {std::vector<std::uint8_t>{}, {0, 0, 0, 0}},
        {true, {1}},
        {std::uint8_t{200}, {200}},
        {std::int16_t{-2}, {0xFE, 0xFF}},
        {std::int32_t{0x01020304}, {4, 3, 2, 1}},
        {1.0f, {0, 0, 0x80, 0x3F}},
        {std::vector<std::int16_t>{1, -1}, {2, 0, 0, 0, 1, 0, 0xFF, 0xFF}},
        {std::vector<std::string>{"a", ""}, {2, 0, 0, 0, 1, 0, 0x61, 0, 0}},
    };
    for (const auto& c : cases) {
        const Bytes bytes = Written(c.value);
        EXPECT_EQ(bytes, c.bytes) << "alternative " << c.value.index();
        platform::ByteReader reader(bytes);
        // The variant's index is used as the kind, so the alternatives of CallValue and the values
        // of ParameterKind must stay in the same order.
        EXPECT_EQ(ReadCallValue(reader, static_cast<ParameterKind>(c.value.index())), c.value);
        EXPECT_TRUE(reader.AtEnd());
    }
}

TEST(CallCodec, ABoolIsTrueOnlyForOne) {
    for (const auto& [byte, expected] : std::vector<std::pair<std::uint8_t, bool>>{{1, true}, {0, false}, {2, false}, {255, false}}) {
        const Bytes bytes = {byte};
        platform::ByteReader reader(bytes);
        EXPECT_EQ(std::get<bool>(ReadCallValue(reader, ParameterKind::Bool)), expected);
    }
}

TEST(CallCodec, ShortOrOversizedValuesAreRefusedBeforeAllocating) {
    struct Case {
        Bytes bytes;
        ParameterKind kind;
    };
    // The lengths claim more than follows, up to 0x7FFFFFFF elements with none present. In the
    // string array the first string is whole and the second is missing.
    for (const auto& c : {Case{{5, 0, 'a'}, ParameterKind::String}, Case{{0xFF, 0xFF}, ParameterKind::String},
                          Case{{0xFF, 0xFF, 0xFF, 0x7F}, ParameterKind::IntArray}, Case{{0xFF, 0xFF, 0xFF, 0xFF}, ParameterKind::ByteArray},
                          Case{{2, 0, 0, 0, 1, 0, 'a'}, ParameterKind::StringArray}, Case{{1, 2}, ParameterKind::Int}}) {
        platform::ByteReader reader(c.bytes);
        EXPECT_THROW(ReadCallValue(reader, c.kind), platform::ByteReadError);
    }
}

}  // namespace
}  // namespace MyFramework::Network
