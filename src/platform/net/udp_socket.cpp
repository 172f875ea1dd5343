#include "platform/net/udp_socket.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/udp.h>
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

std::optional<UdpSocket> UdpSocket::Open(std::uint16_t port, std::optional<UdpAddress> bindAddress, bool sharedPort) {
    UdpAddress local = bindAddress.value_or(UdpAddress::Loopback(port));
    local.port = port;
    const int family = local.IsV6() ? AF_INET6 : AF_INET;
    const int descriptor = ::socket(family, SOCK_DGRAM | SOCK_CLOEXEC, 0);
    if (descriptor < 0) {
        LogError("net", std::string("cannot make a UDP socket: ") + std::strerror(errno));
        return std::nullopt;
    }
    const int on = 1;
    if (sharedPort && ::setsockopt(descriptor, SOL_SOCKET, SO_REUSEPORT, &on, sizeof on) != 0) {
        LogError("net", std::string("cannot share a UDP port: ") + std::strerror(errno));
        ::close(descriptor);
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
      receiveTimeoutMs_(other.receiveTimeoutMs_.load()),
      segmentOffload_(other.segmentOffload_.load()) {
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
        segmentOffload_ = other.segmentOffload_.load();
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

namespace {

/// Datagrams per system call of a batch send or receive.
constexpr std::size_t kMaxBatch = 64;
/// Most datagrams the system cuts out of one offloaded send, and most bytes in it.
constexpr std::size_t kMaxSegments = 64;
constexpr std::size_t kMaxSegmentedBytes = 60000;

/// A run of neighbouring datagrams to one target, all of one size, sent as one message.
struct Run {
    std::size_t first = 0;
    std::size_t count = 0;
};

std::vector<Run> GroupRuns(std::span<const UdpSocket::Outgoing> datagrams, bool segment) {
    std::vector<Run> runs;
    for (std::size_t i = 0; i < datagrams.size(); ++i) {
        if (segment && !runs.empty()) {
            Run& last = runs.back();
            const auto& head = datagrams[last.first];
            const auto& next = datagrams[i];
            if (last.count < kMaxSegments && next.bytes.size() == head.bytes.size() && !next.bytes.empty() &&
                (last.count + 1) * head.bytes.size() <= kMaxSegmentedBytes && next.target == head.target) {
                ++last.count;
                continue;
            }
        }
        runs.push_back({i, 1});
    }
    return runs;
}

}  // namespace

std::size_t UdpSocket::SendMany(std::span<const Outgoing> datagrams) {
    const std::vector<Run> runs = GroupRuns(datagrams, segmentOffload_.load(std::memory_order_relaxed));
    std::size_t sentTotal = 0;
    std::size_t nextRun = 0;
    std::vector<iovec> vectors(datagrams.size());
    while (nextRun < runs.size()) {
        if (closed_.load() || descriptor_ < 0) return sentTotal;
        const std::size_t count = std::min(kMaxBatch, runs.size() - nextRun);
        mmsghdr headers[kMaxBatch];
        sockaddr_storage targets[kMaxBatch];
        alignas(cmsghdr) char controls[kMaxBatch][CMSG_SPACE(sizeof(std::uint16_t))];
        std::memset(headers, 0, sizeof headers);
        std::size_t filled = 0;
        std::size_t datagramsInCall = 0;
        std::size_t skipped = 0;
        for (std::size_t r = 0; r < count; ++r) {
            const Run& run = runs[nextRun + r];
            const auto& head = datagrams[run.first];
            if ((family_ == Family::V6) != head.target.IsV6()) {
                skipped += run.count;
                continue;
            }
            for (std::size_t i = 0; i < run.count; ++i) {
                const auto& bytes = datagrams[run.first + i].bytes;
                vectors[run.first + i] = {const_cast<std::uint8_t*>(bytes.data()), bytes.size()};
            }
            msghdr& message = headers[filled].msg_hdr;
            message.msg_iov = &vectors[run.first];
            message.msg_iovlen = run.count;
            message.msg_name = &targets[filled];
            message.msg_namelen = FillAddress(head.target, targets[filled]);
            if (run.count > 1) {
                // The system cuts the joined bytes every segment size into separate datagrams.
                message.msg_control = controls[filled];
                message.msg_controllen = sizeof controls[filled];
                cmsghdr* control = CMSG_FIRSTHDR(&message);
                control->cmsg_level = SOL_UDP;
                control->cmsg_type = UDP_SEGMENT;
                control->cmsg_len = CMSG_LEN(sizeof(std::uint16_t));
                const auto segment = static_cast<std::uint16_t>(head.bytes.size());
                std::memcpy(CMSG_DATA(control), &segment, sizeof segment);
            }
            datagramsInCall += run.count;
            ++filled;
        }
        if (filled > 0) {
            const int sent = ::sendmmsg(descriptor_, headers, static_cast<unsigned>(filled), MSG_NOSIGNAL);
            if (sent < 0) {
                const int error = errno;
                const bool segmented = std::any_of(headers, headers + filled, [](const mmsghdr& h) { return h.msg_hdr.msg_iovlen > 1; });
                const bool refused = error == EIO || error == EINVAL || error == EOPNOTSUPP || error == ENOPROTOOPT;
                if (segmented && refused && segmentOffload_.exchange(false)) {
                    // A system or device without segmentation offload: the rest goes one by one.
                    LogInfo("net", std::string("UDP segmentation offload off: ") + std::strerror(error));
                    return sentTotal + SendMany(datagrams.subspan(runs[nextRun].first));
                }
                lastErrno_ = error;
                return sentTotal;
            }
            if (static_cast<std::size_t>(sent) < filled) {
                // Part of the call went out; count the runs that did and stop there.
                for (std::size_t m = 0; m < static_cast<std::size_t>(sent); ++m) sentTotal += headers[m].msg_hdr.msg_iovlen;
                lastErrno_ = EAGAIN;
                return sentTotal;
            }
        }
        sentTotal += datagramsInCall + skipped;
        nextRun += count;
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

UdpSocket::ReceiveBatch::ReceiveBatch(std::size_t slots)
    : buffers_(std::min(slots, kMaxBatch), std::vector<std::uint8_t>(65536)) {
    datagrams_.reserve(buffers_.size());
}

bool UdpSocket::EnableCoalescedReceive() {
    const int on = 1;
    return descriptor_ >= 0 && ::setsockopt(descriptor_, SOL_UDP, UDP_GRO, &on, sizeof on) == 0;
}

namespace {

/// The size of the datagrams a coalesced receive joined, or 0 when it holds one datagram.
std::size_t SegmentSize(msghdr& message) {
    for (cmsghdr* control = CMSG_FIRSTHDR(&message); control != nullptr; control = CMSG_NXTHDR(&message, control)) {
        if (control->cmsg_level == SOL_UDP && control->cmsg_type == UDP_GRO) {
            int size = 0;
            std::memcpy(&size, CMSG_DATA(control), sizeof size);
            return size > 0 ? static_cast<std::size_t>(size) : 0;
        }
    }
    return 0;
}

}  // namespace

std::size_t UdpSocket::ReceiveMany(ReceiveBatch& batch, int timeoutMs, ReceiveStatus& status) {
    batch.datagrams_.clear();
    const std::size_t count = batch.buffers_.size();
    status = ReceiveStatus::TimedOut;
    if (closed_.load() || descriptor_ < 0) {
        status = ReceiveStatus::Closed;
        return 0;
    }
    mmsghdr headers[kMaxBatch];
    iovec vectors[kMaxBatch];
    sockaddr_storage senders[kMaxBatch];
    alignas(cmsghdr) char controls[kMaxBatch][CMSG_SPACE(sizeof(int))];
    std::memset(headers, 0, sizeof headers);
    for (std::size_t i = 0; i < count; ++i) {
        vectors[i] = {batch.buffers_[i].data(), batch.buffers_[i].size()};
        headers[i].msg_hdr.msg_iov = &vectors[i];
        headers[i].msg_hdr.msg_iovlen = 1;
        headers[i].msg_hdr.msg_name = &senders[i];
        headers[i].msg_hdr.msg_namelen = sizeof senders[i];
        headers[i].msg_hdr.msg_control = controls[i];
        headers[i].msg_hdr.msg_controllen = sizeof controls[i];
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
        msghdr& message = headers[i].msg_hdr;
        const std::size_t size = std::min<std::size_t>(headers[i].msg_len, batch.buffers_[i].size());
        const UdpAddress sender = ReadAddress(senders[i]);
        std::uint8_t* bytes = batch.buffers_[i].data();
        const std::size_t segment = SegmentSize(message);
        if (segment == 0 || segment >= size) {
            batch.datagrams_.push_back({std::span(bytes, size), sender});
            continue;
        }
        // A coalesced run: every segment is one datagram as its sender sent it; the last may be shorter.
        for (std::size_t offset = 0; offset < size; offset += segment) {
            batch.datagrams_.push_back({std::span(bytes + offset, std::min(segment, size - offset)), sender});
        }
    }
    if (!batch.datagrams_.empty()) status = ReceiveStatus::Datagram;
    return batch.datagrams_.size();
}

void UdpSocket::SetReceiveTimeout(int timeoutMs) {
    const int wanted = std::max(timeoutMs, 0);
    if (receiveTimeoutMs_.load(std::memory_order_relaxed) == wanted) return;
    timeval limit{};
    limit.tv_sec = wanted / 1000;
    limit.tv_usec = static_cast<suseconds_t>(wanted % 1000) * 1000;
    if (::setsockopt(descriptor_, SOL_SOCKET, SO_RCVTIMEO, &limit, sizeof limit) == 0) receiveTimeoutMs_ = wanted;
}

void UdpSocket::Close() {
    if (closed_.exchange(true)) return;
    if (descriptor_ >= 0) ::shutdown(descriptor_, SHUT_RDWR);
}

std::string UdpSocket::LastError() const { return std::strerror(lastErrno_.load()); }

}  // namespace platform
