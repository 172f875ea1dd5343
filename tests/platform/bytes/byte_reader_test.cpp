#include "platform/bytes/byte_reader.h"

#include <gtest/gtest.h>

using platform::ByteReader;
using platform::ByteReadError;
using platform::ByteWriter;

TEST(ByteReader, ReadsWhatTheWriterWroteLittleEndian) {
    ByteWriter writer;
    writer.U8(0xab);
    writer.I16(-2);
    writer.U32(0x01020304);
    writer.I64(-5);
    writer.F32(1.5f);
    EXPECT_EQ(writer.Data()[3], 0x04);  // low byte first

    ByteReader reader(writer.Data());
    EXPECT_EQ(reader.U8(), 0xab);
    EXPECT_EQ(reader.I16(), -2);
    EXPECT_EQ(reader.U32(), 0x01020304u);
    EXPECT_EQ(reader.I64(), -5);
    EXPECT_EQ(reader.F32(), 1.5f);
    EXPECT_TRUE(reader.AtEnd());
}

TEST(ByteReader, NeverReadsPastTheEnd) {
    const std::uint8_t bytes[3] = {1, 2, 3};
    ByteReader reader(bytes);
    EXPECT_THROW(reader.U32(), ByteReadError);
    EXPECT_EQ(reader.Offset(), 0u);  // a failed read consumes nothing
    EXPECT_EQ(reader.U16(), 0x0201);
    EXPECT_THROW(reader.Bytes(2), ByteReadError);
    EXPECT_THROW(reader.Seek(4), ByteReadError);
}

TEST(ByteReader, RefusesCountsTheDataCannotHold) {
    const std::uint8_t bytes[8] = {};
    ByteReader reader(bytes);
    EXPECT_EQ(reader.CheckedCount(2, 4, 100), 2u);
    EXPECT_THROW(reader.CheckedCount(3, 4, 100), ByteReadError);        // 12 bytes wanted, 8 there
    EXPECT_THROW(reader.CheckedCount(0xffffffffu, 1, 100), ByteReadError);  // above the cap
}
