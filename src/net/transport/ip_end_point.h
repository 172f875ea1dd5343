#pragma once
/// `MyIPEndPoint`: the value type of a UDP endpoint (address and port) with the equality, hash and
/// byte form that both transports and the cloud-save client share. Immutable after construction;
/// safe to share between threads.
///
/// Byte form, little-endian: [int32 port][uint8 address length L][L address bytes] (5 + L bytes).

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/bytes/byte_reader.h"
#include "platform/net/udp_address.h"

namespace MyFramework::Network {

class MyIPEndPoint {
public:
    MyIPEndPoint() = default;
    /// Parses a numeric address; throws `std::invalid_argument` for text that is no address.
    MyIPEndPoint(std::string_view ip, std::int32_t port);
    explicit MyIPEndPoint(const platform::UdpAddress& endpoint);

    const platform::UdpAddress& Endpoint() const { return endPoint_; }
    std::int32_t Port() const { return port_; }
    std::span<const std::uint8_t> Ip() const { return endPoint_.Address(); }

    /// The byte form of an endpoint.
    static std::vector<std::uint8_t> ToBytes(const platform::UdpAddress& endpoint);
    static void WriteBytes(const platform::UdpAddress& endpoint, platform::ByteWriter& writer);
    /// Reads the byte form; throws `platform::ByteReadError` when it is short, its length is neither
    /// 4 nor 16, or its port is outside 0..65535.
    static platform::UdpAddress FromBytes(platform::ByteReader& reader);

    /// The any-address of `target`'s family, port 0: what a client socket binds so that it reaches
    /// the target through whichever interface leads there.
    static platform::UdpAddress WildcardFor(const platform::UdpAddress& target);

    /// Same port, same address length and the same address bytes.
    bool Compare(std::int32_t port, std::span<const std::uint8_t> ip) const;
    bool operator==(const MyIPEndPoint& other) const { return other.Compare(port_, Ip()); }

    /// `port` plus the sum over the address bytes of (index x byte), in wrapping 32-bit arithmetic.
    std::int32_t GetHashCode() const;
    std::string ToString() const { return endPoint_.ToString(); }

private:
    platform::UdpAddress endPoint_;
    std::int32_t port_ = 0;
};

}  // namespace MyFramework::Network

template <>
struct std::hash<MyFramework::Network::MyIPEndPoint> {
    std::size_t operator()(const MyFramework::Network::MyIPEndPoint& endpoint) const {
        return static_cast<std::size_t>(static_cast<std::uint32_t>(endpoint.GetHashCode()));
    }
};
