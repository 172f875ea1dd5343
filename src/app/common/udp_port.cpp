/*
 * Owns one socket descriptor, with -1 meaning none, so that it is closed exactly once however the
 * object is moved.
 */
#include "app/common/udp_port.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace app {

std::optional<UdpPort> UdpPort::BindLoopback(std::uint16_t port, std::string& error) {
    int descriptor = ::socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        error = std::string("cannot open a UDP socket: ") + std::strerror(errno);
        return std::nullopt;
    }
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (::bind(descriptor, reinterpret_cast<const sockaddr*>(&address), sizeof address) != 0) {
        // Saved first, since close may overwrite errno.
        int reason = errno;
        ::close(descriptor);
        error = reason == EADDRINUSE ? "port " + std::to_string(port) + " is in use"
                                     : "cannot bind port " + std::to_string(port) + ": " + std::strerror(reason);
        return std::nullopt;
    }
    // Reads back the bound address: for port 0 the system picks a free port, and Port() then tells
    // which.
    socklen_t length = sizeof address;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    return UdpPort(descriptor, ntohs(address.sin_port));
}

UdpPort::UdpPort(UdpPort&& other) noexcept
    : descriptor_(std::exchange(other.descriptor_, -1)), port_(other.port_) {}

UdpPort& UdpPort::operator=(UdpPort&& other) noexcept {
    if (this != &other) {
        // The socket held until now is closed before the new one is taken over; the self-check
        // above keeps a self-move from closing its own.
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = std::exchange(other.descriptor_, -1);
        port_ = other.port_;
    }
    return *this;
}

UdpPort::~UdpPort() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

}  // namespace app
