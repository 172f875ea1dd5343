/*
 * Each reader accepts a text only if the number fills it to the last character, and otherwise
 * throws, so a damaged value can't pass as a shorter valid one. The writers produce exactly what
 * their readers take, which makes a write followed by a read give back the value. Lists of ints go
 * piece by piece through the single int reader, and floats have one fallback for a decimal comma.
 */
#include "storage/prefs/value_text.h"

#include <charconv>
#include <cmath>

namespace MyFramework::ValueText {
namespace {

constexpr int kSingleLetterLimit = 10;  // bytes below this are one capital letter
// Pair letters run from 'j' to 'y', all above 'J' in ASCII, so the first letter alone tells the
// reader whether a second one follows.
constexpr char kPairBase = 'j';
constexpr char kLastSingle = 'J';

// `from_chars` stops at the first foreign character and reports overflow in `ec`; testing both
// makes "12x" and "2147483648" fail for a 32-bit int.
template <typename Number>
bool ParseWhole(std::string_view text, Number& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;  // "+5" reads as 5, as the old reader allowed
    const auto result = std::from_chars(begin, end, value);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

bool ParseFloat(std::string_view text, float& value) {
    const char* begin = text.data();
    const char* end = begin + text.size();
    if (begin != end && *begin == '+') ++begin;
    // A failed parse leaves `value` unchanged, so the caller can try again with another spelling.
    const auto result = std::from_chars(begin, end, value, std::chars_format::general);
    return result.ec == std::errc() && result.ptr == end && begin != end;
}

}  // namespace

std::string BytesToString(std::span<const std::uint8_t> value) {
    std::string text;
    text.reserve(value.size() * 2);
    for (std::uint8_t b : value) {
        if (b < kSingleLetterLimit) {
            text.push_back(static_cast<char>('A' + b));
        } else {
            // Low nibble first: byte 10 gives 'j' + 10 and 'j' + 0, that is "tj".
            text.push_back(static_cast<char>(kPairBase + (b & 15)));
            text.push_back(static_cast<char>(kPairBase + (b >> 4)));
        }
    }
    return text;
}

std::vector<std::uint8_t> StringToBytes(std::string_view text) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (c > static_cast<unsigned char>(kLastSingle)) {
            if (i + 1 >= text.size()) throw ValueTextError("byte text ends inside a pair");
            const auto second = static_cast<unsigned char>(text[++i]);
            // The two 'j' offsets and the 10 add up to 1792, which is 7 * 256 and vanishes in the
            // cast. For "tj": 116 + 16 * 106 - 10 = 1802, which leaves 10.
            bytes.push_back(static_cast<std::uint8_t>(c + 16u * second - 10u));  // wraps mod 256 by design
        } else {
            bytes.push_back(static_cast<std::uint8_t>(c - 'A'));
        }
    }
    return bytes;
}

std::string IntsToString(std::span<const std::int32_t> value) {
    // An empty text would not read back, since `StringToInts` expects at least one number.
    if (value.empty()) throw ValueTextError("an empty int array cannot be stored");
    std::string text;
    for (std::size_t i = 0; i < value.size(); ++i) {
        if (i != 0) text.push_back(' ');
        text += std::to_string(value[i]);
    }
    return text;
}

std::vector<std::int32_t> StringToInts(std::string_view text) {
    std::vector<std::int32_t> values;
    std::size_t start = 0;
    for (;;) {
        const std::size_t blank = text.find(' ', start);
        // Two blanks in a row, or one at either end, make an empty piece, which `StringToInt`
        // refuses.
        values.push_back(StringToInt(text.substr(start, blank == std::string_view::npos ? text.npos : blank - start)));
        if (blank == std::string_view::npos) return values;
        start = blank + 1;
    }
}

std::string IntToString(std::int32_t value) { return std::to_string(value); }

std::int32_t StringToInt(std::string_view text) {
    std::int32_t value = 0;
    if (!ParseWhole(text, value)) throw ValueTextError("not an int: " + std::string(text));
    return value;
}

std::string FloatToString(float value) {
    // These names are the ones `StringToFloat` tests for first; `to_chars` would spell them
    // differently.
    if (std::isnan(value)) return "NaN";
    if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return {buffer, result.ptr};
}

float StringToFloat(std::string_view text) {
    if (text == "NaN") return std::nanf("");
    if (text == "Infinity") return INFINITY;
    if (text == "-Infinity") return -INFINITY;
    float value = 0;
    if (ParseFloat(text, value)) return value;
    // With a point present the comma could be a thousands mark, so "1,234.5" is refused. One comma
    // is replaced, so "1,2,3" still fails.
    if (text.find(',') != std::string_view::npos && text.find('.') == std::string_view::npos) {
        std::string invariant(text);
        invariant[invariant.find(',')] = '.';
        if (ParseFloat(invariant, value)) return value;
    }
    throw ValueTextError("not a float: " + std::string(text));
}

std::string BoolToString(bool value) { return value ? "True" : "False"; }

bool StringToBool(std::string_view text) {
    const auto equalsIgnoringCase = [text](std::string_view word) {
        if (text.size() != word.size()) return false;
        for (std::size_t i = 0; i < word.size(); ++i) {
            const char c = text[i];
            // Folds ASCII letters by hand, independent of the locale; `word` must be given in
            // lower case.
            const char lower = (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
            if (lower != word[i]) return false;
        }
        return true;
    };
    if (equalsIgnoringCase("true")) return true;
    if (equalsIgnoringCase("false")) return false;
    throw ValueTextError("not a bool: " + std::string(text));
}

}  // namespace MyFramework::ValueText
