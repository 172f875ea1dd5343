#include "platform/net/udp_address.h"

#include <arpa/inet.h>

#include <algorithm>
#include <cstring>

namespace platform {

bool UdpAddress::operator==(const UdpAddress& other) const {
    return port == other.port && length == other.length &&
           std::equal(bytes.begin(), bytes.begin() + length, other.bytes.begin());
}

std::string UdpAddress::ToString() const {
    char text[INET6_ADDRSTRLEN] = {};
    if (length == 4) {
        inet_ntop(AF_INET, bytes.data(), text, sizeof text);
        return std::string(text) + ":" + std::to_string(port);
    }
    if (length == 16) {
        inet_ntop(AF_INET6, bytes.data(), text, sizeof text);
        return "[" + std::string(text) + "]:" + std::to_string(port);
    }
    return "none:" + std::to_string(port);
}

std::optional<UdpAddress> UdpAddress::Parse(std::string_view text, std::uint16_t port) {
    if (text.size() >= INET6_ADDRSTRLEN) return std::nullopt;
    std::string zeroTerminated(text);
    UdpAddress address;
    address.port = port;
    if (inet_pton(AF_INET, zeroTerminated.c_str(), address.bytes.data()) == 1) {
        address.length = 4;
        return address;
    }
    if (inet_pton(AF_INET6, zeroTerminated.c_str(), address.bytes.data()) == 1) {
        address.length = 16;
        return address;
    }
    return std::nullopt;
}

std::optional<UdpAddress> UdpAddress::FromBytes(std::span<const std::uint8_t> address, std::uint16_t port) {
    if (address.size() != 4 && address.size() != 16) return std::nullopt;
    UdpAddress result;
    std::copy(address.begin(), address.end(), result.bytes.begin());
    result.length = static_cast<std::uint8_t>(address.size());
    result.port = port;
    return result;
}

UdpAddress UdpAddress::Loopback(std::uint16_t port) {
    UdpAddress address;
    address.bytes = {127, 0, 0, 1};
    address.length = 4;
    address.port = port;
    return address;
}

}  // namespace platform
