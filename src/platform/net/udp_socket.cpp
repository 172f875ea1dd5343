#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <algorithm>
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
    : descriptor_(other.descriptor_),
      port_(other.port_),
      family_(other.family_),
      closed_(other.closed_.load()),
      receiveTimeoutMs_(other.receiveTimeoutMs_.load()) {
    other.descriptor_ = -1;
}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
    if (this != &other) {
        if (descriptor_ >= 0) ::close(descriptor_);
        descriptor_ = other.descriptor_;
        port_ = other.port_;
        family_ = other.family_;
        closed_ = other.closed_.load();
        receiveTimeoutMs_ = other.receiveTimeoutMs_.load();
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

std::size_t UdpSocket::SendMany(std::span<const Outgoing> datagrams) {
    constexpr std::size_t kMaxBatch = 64;
    std::size_t sentTotal = 0;
    while (sentTotal < datagrams.size()) {
        if (closed_.load() || descriptor_ < 0) return sentTotal;
        const std::size_t count = std::min(kMaxBatch, datagrams.size() - sentTotal);
        mmsghdr headers[kMaxBatch];
        iovec vectors[kMaxBatch];
        sockaddr_storage targets[kMaxBatch];
        std::memset(headers, 0, sizeof headers);
        std::size_t filled = 0;
        for (std::size_t i = 0; i < count; ++i) {
            const auto& datagram = datagrams[sentTotal + i];
            if ((family_ == Family::V6) != datagram.target.IsV6()) continue;
            vectors[filled] = {const_cast<std::uint8_t*>(datagram.bytes.data()), datagram.bytes.size()};
            headers[filled].msg_hdr.msg_iov = &vectors[filled];
            headers[filled].msg_hdr.msg_iovlen = 1;
            headers[filled].msg_hdr.msg_name = &targets[filled];
            headers[filled].msg_hdr.msg_namelen = FillAddress(datagram.target, targets[filled]);
            ++filled;
        }
        if (filled > 0 && ::sendmmsg(descriptor_, headers, static_cast<unsigned>(filled), MSG_NOSIGNAL) < 0) {
            lastErrno_ = errno;
            return sentTotal;
        }
        sentTotal += count;
    }
    return sentTotal;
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

std::size_t UdpSocket::ReceiveMany(std::span<std::vector<std::uint8_t>> datagrams, std::span<Received> received, int timeoutMs,
                                   ReceiveStatus& status) {
    constexpr std::size_t kMaxBatch = 64;
    const std::size_t count = std::min({datagrams.size(), received.size(), kMaxBatch});
    status = ReceiveStatus::TimedOut;
    if (closed_.load() || descriptor_ < 0) {
        status = ReceiveStatus::Closed;
        return 0;
    }
    mmsghdr headers[kMaxBatch];
    iovec vectors[kMaxBatch];
    sockaddr_storage senders[kMaxBatch];
    std::memset(headers, 0, sizeof headers);
    for (std::size_t i = 0; i < count; ++i) {
        vectors[i] = {datagrams[i].data(), datagrams[i].size()};
        headers[i].msg_hdr.msg_iov = &vectors[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &senders[i];
        headers[i].msg_hdr.msg_namelen = sizeof senders[i];
    }
    // A waiting receive is one call: it blocks until the first datagram (or the time-out, or
    // `Close`, whose shutdown wakes it) and then takes whatever else is queued without waiting.
    int flags = MSG_DONTWAIT;
    if (timeoutMs != 0) {
        SetReceiveTimeout(timeoutMs);
        flags = MSG_WAITFORONE;
    }
    const int got = ::recvmmsg(descriptor_, headers, static_cast<unsigned>(count), flags, nullptr);
    if (closed_.load()) {
        status = ReceiveStatus::Closed;
        return 0;
    }
    if (got < 0) {
        lastErrno_ = errno;
        const bool transient = errno == EAGAIN || errno == EWOULDBLOCK || errno == EINTR || errno == ECONNREFUSED;
        status = transient ? ReceiveStatus::TimedOut : ReceiveStatus::Failed;
        return 0;
    }
    for (int i = 0; i < got; ++i) {
        received[i].status = ReceiveStatus::Datagram;
        received[i].size = std::min<std::size_t>(headers[i].msg_len, datagrams[i].size());
        received[i].sender = ReadAddress(senders[i]);
    }
    if (got > 0) status = ReceiveStatus::Datagram;
    return static_cast<std::size_t>(got);
}

void UdpSocket::SetReceiveTimeout(int timeoutMs) {
    const int wanted = std::max(timeoutMs, 0);
    if (receiveTimeoutMs_.load(std::memory_order_relaxed) == wanted) return;
    timeval limit{};
    limit.tv_sec = wanted / 1000;
    limit.tv_usec = (wanted % 1000) * 1000;
    if (::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0) receiveTimeoutMs_ = wanted;
}

void UdpSocket::Close() {
    if (closed_.exchange(true)) return;
    if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_RDWR);
}

std::string UdpSocket::LastError() const { return std::strerror(lastErrno_.load()); }

}  // namespace platform
