/*
 * Turns one call parameter at a time into bytes and back. WriteCallValue picks the form from the
 * type the variant holds, and ReadCallValue from the kind its caller passes. No type tag is
 * written, so both sides must agree on the parameter kinds and their order. Strings and arrays
 * carry their length in front, and the read helpers check it before using it.
 */
#include "net/objects/call_codec.h"

#include <limits>

namespace MyFramework::Network {
namespace {

// Sizes beyond these cannot be meant: a reliable message is capped far below.
constexpr std::size_t kMaxArrayCount = 1u << 24;

void WriteString(platform::ByteWriter& writer, const std::string& text) {
    // The length field is a signed 16-bit number, so text is cut at 32767 bytes, and the prefix
    // always matches the bytes that follow.
    const std::size_t size = std::min<std::size_t>(text.size(), std::numeric_limits<std::int16_t>::max());
    writer.I16(static_cast<std::int16_t>(size));
    writer.Chars(std::string_view(text).substr(0, size));
}

std::string ReadString(platform::ByteReader& reader) {
    const std::int16_t size = reader.I16();
    if (size < 0) throw platform::ByteReadError("negative string length");
    return std::string(reader.Chars(static_cast<std::size_t>(size)));
}

// minItemSize is the fewest bytes one element can take, which lets a count be checked against the
// bytes left: 1000 ints need at least 4000. This must happen before ReadArray reserves memory for
// the count.
std::size_t ReadCount(platform::ByteReader& reader, std::size_t minItemSize) {
    const std::int32_t count = reader.I32();
    if (count < 0) throw platform::ByteReadError("negative array count");
    return reader.CheckedCount(static_cast<std::uint64_t>(count), minItemSize, kMaxArrayCount);
}

template <class T, class Read>
std::vector<T> ReadArray(platform::ByteReader& reader, std::size_t minItemSize, Read read) {
    const std::size_t count = ReadCount(reader, minItemSize);
    std::vector<T> values;
    values.reserve(count);
    for (std::size_t i = 0; i < count; ++i) values.push_back(read());
    return values;
}

template <class T, class Write>
void WriteArray(platform::ByteWriter& writer, const std::vector<T>& values, Write write) {
    writer.I32(static_cast<std::int32_t>(values.size()));
    for (const auto& value : values) write(value);
}

}  // namespace

// Works only while the enumerators of ParameterKind stand in the same order as the alternatives of
// CallValue.
bool HasKind(const CallValue& value, ParameterKind kind) { return value.index() == static_cast<std::size_t>(kind); }

void WriteCallValue(platform::ByteWriter& writer, const CallValue& value) {
    // Types are compared exactly, so a bool is not taken for a byte. The last branch handles the
    // string array; a new alternative needs its own branch here, an enumerator at the same
    // position and a case in ReadCallValue.
    std::visit(
        [&writer](const auto& v) {
            using T = std::decay_t<decltype(v)>;
            if constexpr (std::is_same_v<T, std::uint8_t>) writer.U8(v);
            else if constexpr (std::is_same_v<T, bool>) writer.Bool(v);
            else if constexpr (std::is_same_v<T, std::int16_t>) writer.I16(v);
            else if constexpr (std::is_same_v<T, std::int32_t>) writer.I32(v);
            else if constexpr (std::is_same_v<T, float>) writer.F32(v);
            else if constexpr (std::is_same_v<T, std::string>) WriteString(writer, v);
            else if constexpr (std::is_same_v<T, std::vector<std::uint8_t>>) {
                writer.I32(static_cast<std::int32_t>(v.size()));
                writer.Bytes(v);
            } else if constexpr (std::is_same_v<T, std::vector<std::int16_t>>) WriteArray(writer, v, [&](std::int16_t x) { writer.I16(x); });
            else if constexpr (std::is_same_v<T, std::vector<std::int32_t>>) WriteArray(writer, v, [&](std::int32_t x) { writer.I32(x); });
            else if constexpr (std::is_same_v<T, std::vector<float>>) WriteArray(writer, v, [&](float x) { writer.F32(x); });
            else WriteArray(writer, v, [&](const std::string& x) { WriteString(writer, x); });
        },
        value);
}

CallValue ReadCallValue(platform::ByteReader& reader, ParameterKind kind) {
    switch (kind) {
        case ParameterKind::Byte: return reader.U8();
        case ParameterKind::Bool: return reader.U8() == 1;
        case ParameterKind::Short: return reader.I16();
        case ParameterKind::Int: return reader.I32();
        case ParameterKind::Float: return reader.F32();
        case ParameterKind::String: return ReadString(reader);
        case ParameterKind::ByteArray: return reader.CopyBytes(ReadCount(reader, 1));
        case ParameterKind::ShortArray: return ReadArray<std::int16_t>(reader, 2, [&] { return reader.I16(); });
        case ParameterKind::IntArray: return ReadArray<std::int32_t>(reader, 4, [&] { return reader.I32(); });
        case ParameterKind::FloatArray: return ReadArray<float>(reader, 4, [&] { return reader.F32(); });
        // An empty string still takes its 2-byte length, hence the minimum of 2.
        case ParameterKind::StringArray: return ReadArray<std::string>(reader, 2, [&] { return ReadString(reader); });
    }
    // Reached when kind holds a number outside the enumerators, for example after a cast.
    throw platform::ByteReadError("unknown parameter type");
}

}  // namespace MyFramework::Network
