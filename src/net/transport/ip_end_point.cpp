/*
 * Builds endpoints from text or a platform address, writes and reads their byte form, and compares
 * and hashes them; port_ repeats the port in 32 bits, so both constructors set it along with
 * endPoint_.
 */
#include "net/transport/ip_end_point.h"

#include <algorithm>
#include <stdexcept>

namespace MyFramework::Network {

MyIPEndPoint::MyIPEndPoint(std::string_view ip, std::int32_t port) : port_(port) {
    // Tested before the cast to 16 bits, which would turn 65536 into port 0.
    if (port < 0 || port > 0xFFFF) throw std::invalid_argument("port out of range");
    auto parsed = platform::UdpAddress::Parse(ip, static_cast<std::uint16_t>(port));
    if (!parsed) throw std::invalid_argument("not an IP address: " + std::string(ip));
    endPoint_ = *parsed;
}

MyIPEndPoint::MyIPEndPoint(const platform::UdpAddress& endpoint) : endPoint_(endpoint), port_(endpoint.port) {}

std::vector<std::uint8_t> MyIPEndPoint::ToBytes(const platform::UdpAddress& endpoint) {
    platform::ByteWriter writer;
    WriteBytes(endpoint, writer);
    return writer.Take();
}

void MyIPEndPoint::WriteBytes(const platform::UdpAddress& endpoint, platform::ByteWriter& writer) {
    // Port 7777 with a 4-byte address gives 61 1E 00 00, then 04, then the address: nine bytes.
    writer.I32(endpoint.port);
    writer.U8(endpoint.length);
    writer.Bytes(endpoint.Address());
}

platform::UdpAddress MyIPEndPoint::FromBytes(platform::ByteReader& reader) {
    const std::int32_t port = reader.I32();
    const std::uint8_t length = reader.U8();
    auto address = platform::UdpAddress::FromBytes(reader.Bytes(length), 0);
    if (!address || port < 0 || port > 0xFFFF) throw platform::ByteReadError("bad endpoint");
    address->port = static_cast<std::uint16_t>(port);
    return *address;
}

bool MyIPEndPoint::Compare(std::int32_t port, std::span<const std::uint8_t> ip) const {
    // Ranges of different length compare unequal, so a 4-byte address never matches a 16-byte one.
    return port == port_ && std::ranges::equal(ip, Ip());
}

std::int32_t MyIPEndPoint::GetHashCode() const {
    std::uint32_t hash = static_cast<std::uint32_t>(port_);
    const auto ip = Ip();
    // Port 7000 with bytes 10, 0, 0, 5 gives 7000 + 3 * 5 = 7015; the byte at index 0 adds
    // nothing.
    for (std::size_t i = 0; i < ip.size(); ++i) hash += static_cast<std::uint32_t>(i) * ip[i];
    return static_cast<std::int32_t>(hash);
}

platform::UdpAddress MyIPEndPoint::WildcardFor(const platform::UdpAddress& target) {
    platform::UdpAddress any;
    any.length = target.IsV6() ? 16 : 4;
    return any;
}

}  // namespace MyFramework::Network
