#pragma once
/// The values a remote call can carry, and how each parameter type travels. A networked class
/// declares its calls as ordinary methods whose parameters are among these types; the table
/// build reads the types from the method's signature, so a type the wire cannot carry is a
/// compile error, not a failure in the sender thread.
///
/// | type                     | bytes                                   |
/// |--------------------------|-----------------------------------------|
/// | uint8_t                  | 1 byte                                  |
/// | bool                     | 1 byte: 1 true, 0 false (read: 1 only)  |
/// | int16_t, int32_t, float  | little-endian, 2, 4 and 4 bytes         |
/// | std::string              | [int16 byte count][UTF-8 bytes]         |
/// | std::vector<T>           | [int32 count][elements]; T is uint8_t,  |
/// |                          | int16_t, int32_t, float or std::string  |

#include <cstdint>
#include <string>
#include <type_traits>
#include <variant>
#include <vector>

namespace MyFramework::Network {

using CallValue = std::variant<std::uint8_t, std::int16_t, std::int32_t, float, std::string, bool, std::vector<std::uint8_t>,
                               std::vector<std::int16_t>, std::vector<std::int32_t>, std::vector<float>, std::vector<std::string>>;
using CallArguments = std::vector<CallValue>;

/// One parameter's type, as the index of its alternative in `CallValue`.
enum class ParameterKind : std::uint8_t { Byte, Short, Int, Float, String, Bool, ByteArray, ShortArray, IntArray, FloatArray, StringArray };

template <class T>
struct ParameterKindOf;
template <> struct ParameterKindOf<std::uint8_t> { static constexpr auto kind = ParameterKind::Byte; };
template <> struct ParameterKindOf<std::int16_t> { static constexpr auto kind = ParameterKind::Short; };
template <> struct ParameterKindOf<std::int32_t> { static constexpr auto kind = ParameterKind::Int; };
template <> struct ParameterKindOf<float> { static constexpr auto kind = ParameterKind::Float; };
template <> struct ParameterKindOf<std::string> { static constexpr auto kind = ParameterKind::String; };
template <> struct ParameterKindOf<bool> { static constexpr auto kind = ParameterKind::Bool; };
template <> struct ParameterKindOf<std::vector<std::uint8_t>> { static constexpr auto kind = ParameterKind::ByteArray; };
template <> struct ParameterKindOf<std::vector<std::int16_t>> { static constexpr auto kind = ParameterKind::ShortArray; };
template <> struct ParameterKindOf<std::vector<std::int32_t>> { static constexpr auto kind = ParameterKind::IntArray; };
template <> struct ParameterKindOf<std::vector<float>> { static constexpr auto kind = ParameterKind::FloatArray; };
template <> struct ParameterKindOf<std::vector<std::string>> { static constexpr auto kind = ParameterKind::StringArray; };

/// The stored type of a declared parameter (`const std::string&` is stored as `std::string`).
template <class P>
using ParameterStorage = std::remove_cvref_t<P>;

}  // namespace MyFramework::Network
