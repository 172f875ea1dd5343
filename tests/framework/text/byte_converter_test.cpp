/*
 * Checks MyBitConverter in both directions: bytes to text and back, numbers in little-endian
 * order, counted strings, and helpers that copy, sum and compare. Calls that are given an offset
 * variable move it past what they read or wrote, so one variable can be carried through a row of
 * calls. The calls whose names end in At take a plain position instead. A call that throws is
 * expected to leave the offset where it was.
 */
#include "framework/text/byte_converter.h"

#include "platform/bytes/byte_reader.h"

#include <gtest/gtest.h>

#include <numeric>

using MyFramework::Bytes;
using MyFramework::MyBitConverter;

namespace {

Bytes Sequence(int count) {
    Bytes bytes(static_cast<std::size_t>(count));
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

}  // namespace

TEST(ByteConverterText, KnownArraysGiveTheirTextAndReadBack) {
    struct Case {
        Bytes bytes;
        std::string text;
    };
    // Eight bytes make a full group, whose text closes with '-'. Sequence(15) is one such group
    // and seven bytes more, so its '-' stands in the middle.
    const Case cases[] = {
        {{0x61, 0x62, 0x63}, "DY6.b1"},
        {Sequence(7), "PMPY4_rO.7"},
        {Sequence(15), "zipgg0YFjg-tRmfD_1w.F"},
        {Bytes(8, 0xFF), "FYHA61aHgyL-"},
        {{0x00}, "0"},
        {{}, ""},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(MyBitConverter::BytesToString(c.bytes), c.text);
        EXPECT_EQ(MyBitConverter::StringToBytes(c.text), c.bytes) << c.text;
    }
}

TEST(ByteConverterText, EveryLengthRoundTrips) {
    for (int length = 0; length <= 40; ++length) {
        Bytes bytes(static_cast<std::size_t>(length));
        // The cast keeps the low byte, so values wrap: 200, 237, then 274 becomes 18.
        for (int i = 0; i < length; ++i) bytes[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 37 + 200);
        const std::string text = MyBitConverter::BytesToString(bytes);
        EXPECT_EQ(MyBitConverter::StringToBytes(text), bytes) << text;
        if (length > 0 && length % 8 == 0) {
            EXPECT_EQ(text.back(), '-');
        }
    }
}

TEST(ByteConverterText, OddTextNeverFails) {
    // The '-' fills its group to eight bytes however few digits precede it; with no digits at all
    // it adds nothing.
    EXPECT_EQ(MyBitConverter::StringToBytes("0-"), Bytes(8, 0));
    EXPECT_TRUE(MyBitConverter::StringToBytes("--").empty());
    // An unknown character is the digit -1; the reader keeps the low byte of what that gives.
    EXPECT_EQ(MyBitConverter::StringToBytes("!"), Bytes{0xFF});
}

TEST(ByteConverterIntegers, ValuesAreLittleEndianAndKeepTheirBitPattern) {
    Bytes bytes(8);
    int offset = 0;
    MyBitConverter::ToBytes(std::int32_t{-2}, bytes, offset);
    MyBitConverter::ToBytes(std::int16_t{0x1234}, bytes, offset);
    EXPECT_EQ(offset, 6);
    EXPECT_EQ(bytes, (Bytes{0xFE, 0xFF, 0xFF, 0xFF, 0x34, 0x12, 0, 0}));
    EXPECT_EQ(MyBitConverter::ToUint32At(bytes, 0), 0xFFFFFFFEu);
    int readAt = 4;
    EXPECT_EQ(MyBitConverter::ToUint16(bytes, readAt), 0x1234);
    EXPECT_EQ(readAt, 6);

    // Overwrites bytes 4 to 7 with 00 00 80 3F, replacing the 0x1234 read above.
    MyBitConverter::ToBytesAt(1.0f, bytes, 4);
    EXPECT_EQ(MyBitConverter::ToUint32At(bytes, 4), 0x3F800000u);
    int longAt = 0;
    MyBitConverter::ToBytes(std::int64_t{-1}, bytes, longAt);
    longAt = 0;
    EXPECT_EQ(MyBitConverter::ToUint64(bytes, longAt), ~std::uint64_t{0});
}

TEST(ByteConverterIntegers, OutOfRangeTouchesNothingAndKeepsTheOffset) {
    Bytes bytes{1, 2, 3};
    // Four bytes never fit in three, so even offset 0 must fail; 3 is the position just past the
    // end.
    for (int start : {-1, 0, 2, 3, 100}) {
        int offset = start;
        EXPECT_THROW(MyBitConverter::ToInt32(bytes, offset), platform::ByteReadError);
        EXPECT_THROW(MyBitConverter::ToBytes(std::uint32_t{0xAABBCCDD}, bytes, offset), std::out_of_range);
        EXPECT_EQ(offset, start);
    }
    EXPECT_EQ(bytes, (Bytes{1, 2, 3}));
}

TEST(ByteConverterStrings, LayoutsAndOffsets) {
    EXPECT_EQ(MyBitConverter::ToBytesSmallString(""), Bytes{0x00});
    EXPECT_EQ(MyBitConverter::ToBytesLongString("abc"), (Bytes{0x03, 0x00, 0x61, 0x62, 0x63}));

    // The count 0x02 stands at offset 5, so the read ends at 5 + 1 + 2 = 8 and leaves the last 9
    // alone.
    Bytes record{9, 9, 9, 9, 9, 0x02, 'h', 'i', 9};
    int offset = 5;
    EXPECT_EQ(MyBitConverter::SmallStringFromBytes(record, offset), "hi");
    EXPECT_EQ(offset, 8);
}

TEST(ByteConverterStrings, LengthFieldsThatLieAreRefused) {
    const Bytes shortText{0x05, 'a', 'b'};
    // The two count bytes read as 0x8000, which is -32768 in a signed 16-bit field.
    const Bytes negative{0x00, 0x80, 'a'};
    int offset = 0;
    EXPECT_THROW(MyBitConverter::SmallStringFromBytes(shortText, offset), platform::ByteReadError);
    EXPECT_THROW(MyBitConverter::LongStringFromBytes(negative, offset), platform::ByteReadError);
    EXPECT_EQ(offset, 0);
}

TEST(ByteConverterStrings, OverlongTextIsCutAtACharacterAndTheCountMatches) {
    // 200 two-byte letters: 400 bytes, more than a small string holds.
    std::string text;
    for (int i = 0; i < 200; ++i) text += "\xD0\xB4";
    const Bytes small = MyBitConverter::ToBytesSmallString(text);
    EXPECT_EQ(small[0], 254);  // 127 whole letters; the 255th byte would split one
    EXPECT_EQ(small.size(), 255u);
    int offset = 0;
    EXPECT_EQ(MyBitConverter::SmallStringFromBytes(small, offset), text.substr(0, 254));

    const std::string huge(40000, 'x');
    const Bytes longForm = MyBitConverter::ToBytesLongString(huge);
    offset = 0;
    // The count is a signed 16-bit number, so 40000 letters are cut to 32767 and the whole form
    // takes 32769 bytes.
    EXPECT_EQ(MyBitConverter::LongStringFromBytes(longForm, offset).size(), 32767u);
    EXPECT_EQ(offset, static_cast<int>(longForm.size()));
}

TEST(ByteConverterHelpers, EnterBytesGrowsOnlyWhenNeeded) {
    const Bytes source{7, 8, 9};
    int offset = 4;
    // The copy ends at 4 + 3 = 7, past the two bytes given, so the result grows and the gap is
    // filled with zeros.
    EXPECT_EQ(MyBitConverter::EnterBytes(source, Bytes{1, 2}, offset), (Bytes{1, 2, 0, 0, 7, 8, 9}));
    EXPECT_EQ(offset, 7);
    EXPECT_EQ(MyBitConverter::EnterBytesAt(source, Bytes(10, 1), 4), (Bytes{1, 1, 1, 1, 7, 8, 9, 1, 1, 1}));
}

TEST(ByteConverterHelpers, SumsAndComparison) {
    EXPECT_EQ(MyBitConverter::GetBytesSumInt(Bytes{0x01, 0, 0, 0, 0x02}), 3);
    // Each four bytes are added as one little-endian integer, and a short last group counts as if
    // padded with zeros: here -1 + 1 = 0.
    EXPECT_EQ(MyBitConverter::GetBytesSumInt(Bytes{0xFF, 0xFF, 0xFF, 0xFF, 0x01}), 0);
    EXPECT_EQ(MyBitConverter::GetBytesSumInt(Bytes{}), 0);
    // The ulong sum uses groups of eight: the 1 is the top byte of the first, the 5 starts the
    // second.
    EXPECT_EQ(MyBitConverter::GetBytesSumUlong(Bytes{0, 0, 0, 0, 0, 0, 0, 1, 5}), (std::uint64_t{1} << 56) + 5);
    EXPECT_TRUE(MyBitConverter::CompareBytes(Bytes{}, Bytes{}));
    EXPECT_FALSE(MyBitConverter::CompareBytes(Bytes{1}, Bytes{1, 0}));
}
