#pragma once
/// An IPv4 or IPv6 address with a port, as plain bytes: the one form in which the network layers
/// above see an endpoint. Parsing never resolves host names (the game is given numeric addresses),
/// so it never blocks and never contacts anything. Values; safe to share between threads.

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace platform {

struct UdpAddress {
    std::array<std::uint8_t, 16> bytes{};  ///< the first `length` bytes are the address
    std::uint8_t length = 0;               ///< 4 for IPv4, 16 for IPv6, 0 for none
    std::uint16_t port = 0;

    std::span<const std::uint8_t> Address() const { return {bytes.data(), length}; }
    bool IsV6() const { return length == 16; }
    bool operator==(const UdpAddress& other) const;

    /// "1.2.3.4:20021" or "[::1]:20021".
    std::string ToString() const;

    /// Parses a numeric IPv4 or IPv6 address; no name lookup. Absent for anything else.
    static std::optional<UdpAddress> Parse(std::string_view text, std::uint16_t port);
    /// From raw address bytes (4 or 16 of them); absent for any other length.
    static std::optional<UdpAddress> FromBytes(std::span<const std::uint8_t> address, std::uint16_t port);
    static UdpAddress Loopback(std::uint16_t port);
};

}  // namespace platform
