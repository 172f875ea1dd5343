#pragma once
/// One UDP socket: bind, send a datagram, receive one with a time-out. The only place where the
/// program touches the system's socket calls. An IPv4 socket sends to IPv4 addresses and an IPv6
/// socket to IPv6 ones. Sends and receives may run on different threads at once; `Close` may be
/// called from any thread and makes a waiting `Receive` return `Closed` within its time-out.
/// Failures are reported as values, never thrown; the socket is closed by its destructor.

#include <atomic>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/net/udp_address.h"

namespace platform {

class UdpSocket {
public:
    enum class Family { V4, V6 };

    /// Binds to `bindAddress` (loopback by default) and `port` (0 = the system picks one).
    /// `Open` answers absent, and logs one "net:" line, when the socket cannot be made or bound.
    static std::optional<UdpSocket> Open(std::uint16_t port, std::optional<UdpAddress> bindAddress = std::nullopt);

    UdpSocket(UdpSocket&& other) noexcept;
    UdpSocket& operator=(UdpSocket&& other) noexcept;
    UdpSocket(const UdpSocket&) = delete;
    UdpSocket& operator=(const UdpSocket&) = delete;
    ~UdpSocket();

    /// The port actually bound.
    std::uint16_t Port() const { return port_; }
    Family GetFamily() const { return family_; }

    /// Sends one datagram; false when the system refused it (the reason is in `LastError`).
    bool Send(const UdpAddress& target, std::span<const std::uint8_t> datagram);

    /// One datagram of a batch send.
    struct Outgoing {
        UdpAddress target;
        std::span<const std::uint8_t> bytes;
    };
    /// Sends a batch in as few system calls as the system allows; answers how many went out.
    std::size_t SendMany(std::span<const Outgoing> datagrams);

    enum class ReceiveStatus { Datagram, TimedOut, Closed, Failed };
    struct Received {
        ReceiveStatus status = ReceiveStatus::TimedOut;
        std::size_t size = 0;  ///< bytes written into the buffer; a longer datagram is cut
        UdpAddress sender;
    };
    /// Waits up to `timeoutMs` for one datagram and copies it into `buffer`.
    Received Receive(std::span<std::uint8_t> buffer, int timeoutMs);

    /// Waits up to `timeoutMs` for datagrams and takes as many as are queued, up to
    /// `datagrams.size()`, in one call; datagram i lands in `datagrams[i]` (each buffer sized by the
    /// caller) and is described by `received[i]`. Answers how many arrived; a status other than
    /// `Datagram` in `status` says why none did.
    std::size_t ReceiveMany(std::span<std::vector<std::uint8_t>> datagrams, std::span<Received> received, int timeoutMs,
                            ReceiveStatus& status);

    /// Stops the socket: later sends fail and receives answer `Closed`. Idempotent.
    void Close();
    bool IsClosed() const { return closed_.load(); }

    /// The text of the last failed call, for log lines.
    std::string LastError() const;

private:
    UdpSocket(int descriptor, std::uint16_t port, Family family);
    /// Sets the wait of a blocking receive (0 or less: wait until a datagram or `Close`), only
    /// when it differs from the one already set.
    void SetReceiveTimeout(int timeoutMs);

    int descriptor_ = -1;
    std::uint16_t port_ = 0;
    Family family_ = Family::V4;
    std::atomic<bool> closed_{false};
    std::atomic<int> lastErrno_{0};
    std::atomic<int> receiveTimeoutMs_{-1};  ///< the socket's current receive wait; -1 never set
};

}  // namespace platform
