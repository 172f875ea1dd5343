// The base-62 text form of byte arrays: groups of 8, 4, 2 and 1 bytes, least significant digit first.
#include "framework/text/byte_converter.h"

#include <array>

namespace MyFramework {
namespace {

struct GroupKind {
    std::size_t width;
    char separator;
};

// Widest first: the writer takes 8-byte groups while it can, then at most one of each smaller kind.
constexpr std::array<GroupKind, 3> kSeparatedGroups{{{8, '-'}, {4, '_'}, {2, '.'}}};

void AppendDigits(std::uint64_t value, std::string& text) {
    const auto base = static_cast<std::uint64_t>(MyBitConverter::baseCount);
    while (true) {
        text += MyBitConverter::baseXX[value % base];
        if (value < base) return;
        value /= base;
    }
}

std::uint64_t LittleEndianValue(ByteView bytes) {
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i) value |= static_cast<std::uint64_t>(bytes[i]) << (8 * i);
    return value;
}

/// Digit value of a character; characters outside the alphabet count as -1 (wrapping), so no text
/// makes the reader fail.
std::uint64_t DigitValue(char c) {
    const auto position = MyBitConverter::baseXX.find(c);
    return position == std::string_view::npos ? ~std::uint64_t{0} : static_cast<std::uint64_t>(position);
}

std::uint64_t PieceValue(std::string_view piece) {
    std::uint64_t sum = 0;
    std::uint64_t factor = 1;
    for (char c : piece) {
        sum += DigitValue(c) * factor;
        factor *= static_cast<std::uint64_t>(MyBitConverter::baseCount);
    }
    return sum;
}

void AppendLowBytes(std::uint64_t value, std::size_t width, Bytes& out) {
    for (std::size_t i = 0; i < width; ++i) out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
}

}  // namespace

std::string MyBitConverter::BytesToString(ByteView bytes) {
    std::string text;
    std::size_t position = 0;
    while (position < bytes.size()) {
        const std::size_t left = bytes.size() - position;
        bool wroteGroup = false;
        for (const auto& group : kSeparatedGroups) {
            if (left < group.width) continue;
            AppendDigits(LittleEndianValue(bytes.subspan(position, group.width)), text);
            text += group.separator;
            position += group.width;
            wroteGroup = true;
            break;
        }
        if (!wroteGroup) {
            AppendDigits(bytes[position], text);
            position += 1;
        }
    }
    return text;
}

Bytes MyBitConverter::StringToBytes(std::string_view data) {
    Bytes out;
    std::string_view rest = data;
    for (const auto& group : kSeparatedGroups) {
        if (rest.find(group.separator) == std::string_view::npos) continue;
        std::size_t separatorAt;
        while ((separatorAt = rest.find(group.separator)) != std::string_view::npos) {
            std::string_view piece = rest.substr(0, separatorAt);
            if (!piece.empty()) AppendLowBytes(PieceValue(piece), group.width, out);
            rest.remove_prefix(separatorAt + 1);
        }
    }
    if (!rest.empty()) AppendLowBytes(PieceValue(rest), 1, out);
    return out;
}

}  // namespace MyFramework
