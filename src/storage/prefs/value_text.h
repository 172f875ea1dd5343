#pragma once
/// How typed preference values are written as the text of their XML elements, and read back.
/// Pure functions, safe from any thread. A text that does not parse as its kind throws
/// `ValueTextError`; the document itself is never touched by a failed read.
///
/// Byte text: a byte 0-9 is one capital letter 'A' + byte; a byte 10-255 is two lower-case
/// letters, 'j' + low nibble then 'j' + high nibble. So the bytes 3, 200 read "Drv".

#include <cstdint>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace MyFramework {

class ValueTextError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace ValueText {

std::string BytesToString(std::span<const std::uint8_t> value);
/// Throws when the text ends inside a two-letter pair.
std::vector<std::uint8_t> StringToBytes(std::string_view text);

/// Decimal numbers joined by single blanks; an empty array throws (it cannot be stored).
std::string IntsToString(std::span<const std::int32_t> value);
std::vector<std::int32_t> StringToInts(std::string_view text);

std::string IntToString(std::int32_t value);
std::int32_t StringToInt(std::string_view text);

/// Floats are written in the invariant form ("0.5", the shortest text that reads back to the
/// same value). Reading takes the invariant form first and then the old form written under a
/// culture with a decimal comma ("0,5"), which older saves contain.
std::string FloatToString(float value);
float StringToFloat(std::string_view text);

/// "True" / "False"; reading ignores case.
std::string BoolToString(bool value);
bool StringToBool(std::string_view text);

}  // namespace ValueText
}  // namespace MyFramework
