#pragma once
/// A UDP socket bound to a loopback port, held for the server's lifetime so that a second
/// server on the same port fails at start with one clear line rather than later. Closed when
/// the object goes. Only loopback is bound: by default nothing else is.

#include <cstdint>
#include <optional>
#include <string>

namespace app {

class UdpPort {
public:
    /// Binds 127.0.0.1:`port`; on failure returns nothing and sets `error` to one line
    /// ("port 20021 is in use").
    static std::optional<UdpPort> BindLoopback(std::uint16_t port, std::string& error);

    UdpPort(UdpPort&& other) noexcept;
    UdpPort& operator=(UdpPort&& other) noexcept;
    UdpPort(const UdpPort&) = delete;
    UdpPort& operator=(const UdpPort&) = delete;
    ~UdpPort();

    std::uint16_t Port() const { return port_; }
    int Descriptor() const { return descriptor_; }

private:
    UdpPort(int descriptor, std::uint16_t port) : descriptor_(descriptor), port_(port) {}

    int descriptor_ = -1;
    std::uint16_t port_ = 0;
};

}  // namespace app
