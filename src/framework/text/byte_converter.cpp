/*
 * Turns integers, floats and short texts into little-endian bytes and back, and offers copying,
 * summing and comparing of byte arrays. Reads go through a ByteReader placed at the offset; number
 * writes go through one range-checked template that shifts bytes out of an unsigned value. The
 * advancing forms wrap the fixed-offset ones and move the caller's offset last, so an exception
 * leaves it where it was. Nothing is shared between calls.
 */
#include "framework/text/byte_converter.h"

#include "platform/bytes/byte_reader.h"

#include <algorithm>
#include <bit>
#include <stdexcept>

namespace MyFramework {
namespace {

/// A reader positioned at `offset`; a negative or too large offset is the same error as an overrun.
platform::ByteReader ReaderAt(ByteView bytes, int offset) {
    // Tested before the cast below, which would turn -1 into the largest size_t.
    if (offset < 0) throw platform::ByteReadError("negative offset");
    platform::ByteReader reader(bytes);
    reader.Seek(static_cast<std::size_t>(offset));
    return reader;
}

template <typename T>
T ReadAt(ByteView bytes, int offset) {
    // The reader returns unsigned values and the cast reinterprets them for signed types: bytes FF
    // FF give 65535, which becomes -1 as int16. The size dispatch covers widths 2 and 4 and treats
    // everything else as 8, so T must be one of those widths.
    auto reader = ReaderAt(bytes, offset);
    if constexpr (sizeof(T) == 2) return static_cast<T>(reader.U16());
    else if constexpr (sizeof(T) == 4) return static_cast<T>(reader.U32());
    else return static_cast<T>(reader.U64());
}

template <typename T>
T ReadAdvancing(ByteView bytes, int& offset) {
    T value = ReadAt<T>(bytes, offset);
    offset += static_cast<int>(sizeof(T));
    return value;
}

/// Checks the whole range first, so a failed write leaves the array untouched.
template <typename T>
void WriteAt(T value, std::span<std::uint8_t> bytes, int offset) {
    // Signed and float values must be converted by the caller first, so the shifts below work on a
    // plain bit pattern.
    static_assert(std::is_unsigned_v<T>);
    // The offset is compared with the size before the subtraction, which is unsigned and would
    // wrap for an offset past the end. With 6 bytes and offset 4, 2 bytes remain, so a 4-byte
    // write throws.
    if (offset < 0 || static_cast<std::size_t>(offset) > bytes.size() ||
        bytes.size() - static_cast<std::size_t>(offset) < sizeof(T)) {
        throw std::out_of_range("MyBitConverter: write outside the array");
    }
    for (std::size_t i = 0; i < sizeof(T); ++i) {
        // Shifting instead of copying memory fixes the byte order on any machine: 0x1234 is stored
        // as 34 12.
        bytes[static_cast<std::size_t>(offset) + i] = static_cast<std::uint8_t>(value >> (8 * i));
    }
}

template <typename T>
void WriteAdvancing(T value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAt(value, bytes, offset);
    offset += static_cast<int>(sizeof(T));
}

/// The longest prefix of `text` of at most `maxBytes` bytes that ends on a UTF-8 character boundary.
std::string_view CutAtCharacter(std::string_view text, std::size_t maxBytes) {
    if (text.size() <= maxBytes) return text;
    // text[end] is the first byte to be dropped, and it exists because the text is longer than
    // maxBytes. If a two-byte character occupies bytes 254 and 255 and the limit is 255, the loop
    // steps back to 254 and the whole character is left out.
    std::size_t end = maxBytes;
    // A continuation byte (10xxxxxx) cannot start a character: step back to the lead byte.
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end);
}

// The length is counted after the cut, in bytes and not in characters. "abc" with a two-byte field
// gives 03 00 61 62 63, and empty text gives just the zero field. maxBytes must be representable
// in fieldBytes, or the stored length would lose its high bits.
Bytes WithLengthField(std::string_view text, std::size_t fieldBytes, std::size_t maxBytes) {
    std::string_view kept = CutAtCharacter(text, maxBytes);
    Bytes bytes(fieldBytes + kept.size());
    const auto length = static_cast<std::uint64_t>(kept.size());
    for (std::size_t i = 0; i < fieldBytes; ++i) bytes[i] = static_cast<std::uint8_t>(length >> (8 * i));
    std::copy(kept.begin(), kept.end(), bytes.begin() + static_cast<std::ptrdiff_t>(fieldBytes));
    return bytes;
}

std::string TextAt(platform::ByteReader& reader, std::size_t length) { return std::string(reader.Chars(length)); }

}  // namespace

std::int16_t MyBitConverter::ToInt16(ByteView bytes, int& offset) { return ReadAdvancing<std::int16_t>(bytes, offset); }
std::uint16_t MyBitConverter::ToUint16(ByteView bytes, int& offset) { return ReadAdvancing<std::uint16_t>(bytes, offset); }
std::int32_t MyBitConverter::ToInt32At(ByteView bytes, int offset) { return ReadAt<std::int32_t>(bytes, offset); }
std::int32_t MyBitConverter::ToInt32(ByteView bytes, int& offset) { return ReadAdvancing<std::int32_t>(bytes, offset); }
std::uint32_t MyBitConverter::ToUint32At(ByteView bytes, int offset) { return ReadAt<std::uint32_t>(bytes, offset); }
std::uint32_t MyBitConverter::ToUint32(ByteView bytes, int& offset) { return ReadAdvancing<std::uint32_t>(bytes, offset); }
std::int64_t MyBitConverter::ToInt64(ByteView bytes, int& offset) { return ReadAdvancing<std::int64_t>(bytes, offset); }
std::uint64_t MyBitConverter::ToUint64At(ByteView bytes, int offset) { return ReadAt<std::uint64_t>(bytes, offset); }
std::uint64_t MyBitConverter::ToUint64(ByteView bytes, int& offset) { return ReadAdvancing<std::uint64_t>(bytes, offset); }

void MyBitConverter::ToBytesAt(std::int16_t value, std::span<std::uint8_t> bytes, int offset) {
    // The cast keeps the two's complement pattern: -2 becomes 0xFFFE and is stored as FE FF.
    WriteAt(static_cast<std::uint16_t>(value), bytes, offset);
}
void MyBitConverter::ToBytes(std::int16_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(static_cast<std::uint16_t>(value), bytes, offset);
}
void MyBitConverter::ToBytesAt(std::uint16_t value, std::span<std::uint8_t> bytes, int offset) { WriteAt(value, bytes, offset); }
void MyBitConverter::ToBytes(std::uint16_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(value, bytes, offset);
}
void MyBitConverter::ToBytesAt(std::int32_t value, std::span<std::uint8_t> bytes, int offset) {
    WriteAt(static_cast<std::uint32_t>(value), bytes, offset);
}
void MyBitConverter::ToBytes(std::int32_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(static_cast<std::uint32_t>(value), bytes, offset);
}
void MyBitConverter::ToBytesAt(std::uint32_t value, std::span<std::uint8_t> bytes, int offset) { WriteAt(value, bytes, offset); }
void MyBitConverter::ToBytes(std::uint32_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(value, bytes, offset);
}
void MyBitConverter::ToBytesAt(float value, std::span<std::uint8_t> bytes, int offset) {
    // Stores the exact bits of the float rather than a converted number: 1.0f is 0x3F800000,
    // stored as 00 00 80 3F.
    WriteAt(std::bit_cast<std::uint32_t>(value), bytes, offset);
}
void MyBitConverter::ToBytes(float value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(std::bit_cast<std::uint32_t>(value), bytes, offset);
}
void MyBitConverter::ToBytesAt(std::uint64_t value, std::span<std::uint8_t> bytes, int offset) { WriteAt(value, bytes, offset); }
void MyBitConverter::ToBytes(std::uint64_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(value, bytes, offset);
}
void MyBitConverter::ToBytes(std::int64_t value, std::span<std::uint8_t> bytes, int& offset) {
    WriteAdvancing(static_cast<std::uint64_t>(value), bytes, offset);
}

Bytes MyBitConverter::ToBytesSmallString(std::string_view text) { return WithLengthField(text, 1, kSmallStringMaxBytes); }

// The limit is 32767 and not 65535 because the reader takes the field as a signed int16.
Bytes MyBitConverter::ToBytesLongString(std::string_view text) { return WithLengthField(text, 2, kLongStringMaxBytes); }

std::string MyBitConverter::SmallStringFromBytes(ByteView bytes, int& offset) {
    auto reader = ReaderAt(bytes, offset);
    const std::size_t length = reader.U8();
    std::string text = TextAt(reader, length);
    // Assigned only after the text has been read, so a truncated string leaves the offset at its
    // length byte. The bytes 02 68 69 at offset 0 give "hi" and offset 3.
    offset = static_cast<int>(reader.Offset());
    return text;
}

std::string MyBitConverter::LongStringFromBytes(ByteView bytes, int& offset) {
    auto reader = ReaderAt(bytes, offset);
    const std::int16_t length = reader.I16();
    // Without this test the cast below would turn -1 into a huge length.
    if (length < 0) throw platform::ByteReadError("negative string length");
    std::string text = TextAt(reader, static_cast<std::size_t>(length));
    offset = static_cast<int>(reader.Offset());
    return text;
}

// Takes the target by value, so a caller that moves its array in avoids a copy. The source must
// not view that moved array, since growing it can reallocate the storage. Three bytes entered at
// offset 6 of a 4-byte target give 9 bytes, with bytes 4 and 5 zero.
Bytes MyBitConverter::EnterBytesAt(ByteView source, Bytes target, int offsetInTarget) {
    if (offsetInTarget < 0) throw std::out_of_range("MyBitConverter: negative offset");
    const std::size_t start = static_cast<std::size_t>(offsetInTarget);
    const std::size_t end = start + source.size();
    if (target.size() < end) target.resize(end, 0);
    std::copy(source.begin(), source.end(), target.begin() + static_cast<std::ptrdiff_t>(start));
    return target;
}

Bytes MyBitConverter::EnterBytes(ByteView source, Bytes target, int& offsetInTarget) {
    // Ensures that the advanced offset still fits an int. The max keeps the subtraction from
    // overflowing for a negative offset, which EnterBytesAt then rejects.
    if (source.size() > static_cast<std::size_t>(INT32_MAX - std::max(offsetInTarget, 0))) {
        throw std::out_of_range("MyBitConverter: array too long for an int32 offset");
    }
    Bytes result = EnterBytesAt(source, std::move(target), offsetInTarget);
    offsetInTarget += static_cast<int>(source.size());
    return result;
}

std::int32_t MyBitConverter::GetBytesSumInt(ByteView bytes) {
    std::uint32_t sum = 0;
    // Each byte is widened to unsigned before the shift, so a high byte cannot run into a sign bit
    // and overflow wraps. The bytes 1, 2, 3, 4, 5 give 0x04030206, as the fifth is added to the
    // first. Swapping whole groups of four does not change the result.
    for (std::size_t i = 0; i < bytes.size(); ++i) sum += static_cast<std::uint32_t>(bytes[i]) << (8 * (i % 4));
    return static_cast<std::int32_t>(sum);
}

std::uint64_t MyBitConverter::GetBytesSumUlong(ByteView bytes) {
    std::uint64_t sum = 0;
    // The widening to 64 bits is required here, as the shift reaches 56.
    for (std::size_t i = 0; i < bytes.size(); ++i) sum += static_cast<std::uint64_t>(bytes[i]) << (8 * (i % 8));
    return sum;
}

bool MyBitConverter::CompareBytes(ByteView bytes1, ByteView bytes2) {
    // The sizes are compared first because std::equal reads as many bytes from the second range as
    // the first one has. Two empty arrays are equal.
    return bytes1.size() == bytes2.size() && std::equal(bytes1.begin(), bytes1.end(), bytes2.begin());
}

}  // namespace MyFramework
