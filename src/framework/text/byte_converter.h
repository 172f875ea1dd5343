#pragma once
/// MyBitConverter: the one converter between values and bytes. Every byte record of the game is
/// built and read with it. All multi-byte values are little-endian whatever the machine.
///
/// Layouts:
///   int16/uint16 2 bytes, int32/uint32/float32 4 bytes, int64/uint64 8 bytes;
///   small string = uint8 n, then n bytes of UTF-8 (n 0..255);
///   long string  = int16 n, then n bytes of UTF-8 (n 0..32767).
///
/// Offsets are int32 positions. The plain forms take `int& offset` and advance it on success only;
/// the `...At` forms take the offset by value and leave the caller's alone. Every read and write checks its whole range (negative offsets included)
/// before it touches a byte: readers throw `platform::ByteReadError`, writers throw
/// `std::out_of_range`, and in both cases nothing is read, written or advanced.
///
/// Also the base-62 text form of byte arrays (user ids shown to players and typed in chat):
/// groups of 8, 4, 2 and 1 bytes, each written least significant digit first and ended by "-",
/// "_", "." (the 1-byte group has no separator). Stateless; safe from any thread.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace MyFramework {

using Bytes = std::vector<std::uint8_t>;
using ByteView = std::span<const std::uint8_t>;

class MyBitConverter {
public:
    MyBitConverter() = delete;

    /// The 62 digits in the order of their values.
    static constexpr std::string_view baseXX = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr int baseCount = 62;
    /// Ends a group of 8, 4 and 2 bytes respectively.
    static constexpr std::string_view separators = "-_.";

    static constexpr int kSmallStringMaxBytes = 255;
    static constexpr int kLongStringMaxBytes = 32767;

    // Readers.
    static std::int16_t ToInt16(ByteView bytes, int& offset);
    static std::uint16_t ToUint16(ByteView bytes, int& offset);
    static std::int32_t ToInt32At(ByteView bytes, int offset);
    static std::int32_t ToInt32(ByteView bytes, int& offset);
    static std::uint32_t ToUint32At(ByteView bytes, int offset);
    static std::uint32_t ToUint32(ByteView bytes, int& offset);
    static std::int64_t ToInt64(ByteView bytes, int& offset);
    static std::uint64_t ToUint64At(ByteView bytes, int offset);
    static std::uint64_t ToUint64(ByteView bytes, int& offset);

    // Writers into an array the caller sized beforehand.
    static void ToBytesAt(std::int16_t value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(std::int16_t value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytesAt(std::uint16_t value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(std::uint16_t value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytesAt(std::int32_t value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(std::int32_t value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytesAt(std::uint32_t value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(std::uint32_t value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytesAt(float value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(float value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytesAt(std::uint64_t value, std::span<std::uint8_t> bytes, int offset);
    static void ToBytes(std::uint64_t value, std::span<std::uint8_t> bytes, int& offset);
    static void ToBytes(std::int64_t value, std::span<std::uint8_t> bytes, int& offset);

    /// Text longer than the length field allows is cut at the last whole UTF-8 character that
    /// fits, so the stored count always equals the bytes behind it.
    static Bytes ToBytesSmallString(std::string_view text);
    static std::string SmallStringFromBytes(ByteView bytes, int& offset);
    static Bytes ToBytesLongString(std::string_view text);
    /// A negative length field is an error like any other overrun.
    static std::string LongStringFromBytes(ByteView bytes, int& offset);

    /// Copies `source` into `target` at the offset and returns the array now holding the data:
    /// `target` itself when long enough, else a new array of exactly offset + source length
    /// (the gap between target's end and the offset is zero). Callers continue with the result.
    static Bytes EnterBytes(ByteView source, Bytes target, int& offsetInTarget);
    static Bytes EnterBytesAt(ByteView source, Bytes target, int offsetInTarget);

    /// Sum of bytes[i] x 256^(i mod 4) modulo 2^32, read as signed: a short checksum of user ids.
    static std::int32_t GetBytesSumInt(ByteView bytes);
    /// Sum of bytes[i] x 256^(i mod 8) modulo 2^64.
    static std::uint64_t GetBytesSumUlong(ByteView bytes);
    static bool CompareBytes(ByteView bytes1, ByteView bytes2);

    /// The base-62 text form. `StringToBytes` never fails: an unknown character counts as the
    /// digit -1, and text written by `BytesToString` always reads back to the same bytes.
    static std::string BytesToString(ByteView bytes);
    static Bytes StringToBytes(std::string_view data);
};

}  // namespace MyFramework
