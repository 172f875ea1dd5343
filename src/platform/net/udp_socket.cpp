#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "platform/log/log_sink.h"

namespace platform {
namespace {

socklen_t FillAddress(const UdpAddress& address, sockaddr_storage& storage) {
    std::memset(&storage, 0, sizeof storage);
    if (address.length == 16) {
        auto* v6 = reinterpret_cast<sockaddr_in6*>(&storage);
        v6->sin6_family = AF_INET6;
        v6->sin6_port = htons(address.port);
        std::memcpy(&v6->sin6_addr, address.bytes.data(), 16);
        return sizeof(sockaddr_in6);
    }
    auto* v4 = reinterpret_cast<sockaddr_in*>(&storage);
    v4->sin_family = AF_INET;
    v4->sin_port = htons(address.port);
    std::memcpy(&v4->sin_addr, address.bytes.data(), 4);
    return sizeof(sockaddr_in);
}

UdpAddress ReadAddress(const sockaddr_storage& storage) {
    UdpAddress address;
    if (storage.ss_family == AF_INET6) {
        const auto* v6 = reinterpret_cast<const sockaddr_in6*>(&storage);
        std::memcpy(address.bytes.data(), &v6->sin6_addr, 16);
        address.length = 16;
        address.port = ntohs(v6->sin6_port);
    } else {
        const auto* v4 = reinterpret_cast<const sockaddr_in*>(&storage);
        std::memcpy(address.bytes.data(), &v4->sin_addr, 4);
        address.length = 4;
        address.port = ntohs(v4->sin_port);
    }
    return address;
}

}  // namespace

std::optional<UdpSocket> UdpSocket::Open(std::uint16_t port, std::optional<UdpAddress> bindAddress) {
    UdpAddress local = bindAddress.value_or(UdpAddress::Loopback(port));
    local.port = port;
    const int family = local.IsV6() ? AF_INET6 : AF_INET;
    const int descriptor = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        LogError("net", std::string("cannot make a UDP socket: ") + std::strerror(errno));
        return std::nullopt;
    }
    sockaddr_storage storage;
    const socklen_t size = FillAddress(local, storage);
    if (::bind(descriptor, reinterpret_cast<sockaddr*>(&storage), size) != 0) {
        LogError("net", "cannot bind UDP port " + local.ToString() + ": " + std::strerror(errno));
        ::close(descriptor);
        return std::nullopt;
    }
    socklen_t boundSize = sizeof storage;
    ::getsockname(descriptor, reinterpret_cast<sockaddr*>(&storage), &boundSize);
    const int bufferBytes = 4 << 20;  // room for bursts of many connections
    ::setsockopt(descriptor, SOL_SOCKET, SO_RCVBUF, &bufferBytes, sizeof bufferBytes);
    ::setsockopt(descriptor, SOL_SOCKET, SO_SNDBUF, &bufferBytes, sizeof bufferBytes);
    return UdpSocket(descriptor, ReadAddress(storage).port, local.IsV6() ? Family::V6 : Family::V4);
}

UdpSocket::UdpSocket(int descriptor, std::uint16_t port, Family family)
    : descriptor_(descriptor), port_(port), family_(family) {}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : descriptor_(other.descriptor_), port_(other.port_), family_(other.family_), closed_(other.closed_.load()) {
    other.descriptor_ = -1;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = other.descriptor_;
        port_ = other.port_;
        family_ = other.family_;
        closed_ = other.closed_.load();
        other.descriptor_ = -1;
    }
    return *this;
}

UdpSocket::~UdpSocket() {
    if (descriptor_ >= 0) ::close(descriptor_);
}

bool UdpSocket::Send(const UdpAddress& target, std::span<const std::uint8_t> datagram) {
    if (closed_.load() || descriptor_ < 0) {
        lastErrno_ = EBADF;
        return false;
    }
    if ((family_ == Family::V6) != target.IsV6()) {
        lastErrno_ = EAFNOSUPPORT;
        return false;
    }
    sockaddr_storage storage;
    const socklen_t size = FillAddress(target, storage);
    const ssize_t sent = ::sendto(descriptor_, datagram.data(), datagram.size(), MSG_NOSIGNAL,
                                  reinterpret_cast<sockaddr*>(&storage), size);
    if (sent < 0) {
        lastErrno_ = errno;
        return false;
    }
    return true;
}

UdpSocket::Received UdpSocket::Receive(std::span<std::uint8_t> buffer, int timeoutMs) {
    Received result;
    if (closed_.load() || descriptor_ < 0) {
        result.status = ReceiveStatus::Closed;
        return result;
    }
    pollfd waiting{descriptor_, POLLIN, 0};
    const int ready = ::poll(&waiting, 1, timeoutMs);
    if (closed_.load()) {
        result.status = ReceiveStatus::Closed;
        return result;
    }
    if (ready == 0) return result;
    if (ready < 0) {
        lastErrno_ = errno;
        result.status = errno == EINTR ? ReceiveStatus::TimedOut : ReceiveStatus::Failed;
        return result;
    }
    sockaddr_storage storage;
    socklen_t size = sizeof storage;
    const ssize_t got = ::recvfrom(descriptor_, buffer.data(), buffer.size(), MSG_DONTWAIT | MSG_TRUNC,
                                   reinterpret_cast<sockaddr*>(&storage), &size);
    if (got < 0) {
        lastErrno_ = errno;
        const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED;
        result.status = transient ? ReceiveStatus::TimedOut : ReceiveStatus::Failed;
        return result;
    }
    result.status = ReceiveStatus::Datagram;
    result.size = std::min(static_cast<std::size_t>(got), buffer.size());
    result.sender = ReadAddress(storage);
    return result;
}

void UdpSocket::Close() {
    if (closed_.exchange(true)) return;
    if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_RDWR);
}

std::string UdpSocket::LastError() const { return std::strerror(lastErrno_.load()); }

}  // namespace platform
