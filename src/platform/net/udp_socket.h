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
    /// With `sharedPort`, further sockets of this program opened with it may bind the same port;
    /// the system then spreads the senders over them, each sender always to the same socket.
    static std::optional<UdpSocket> Open(std::uint16_t port, std::optional<UdpAddress> bindAddress = std::nullopt,
                                         bool sharedPort = false);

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
    /// Neighbours with the same target and the same size leave through one call that the system
    /// cuts into separate datagrams (segmentation offload), so each still travels on its own.
    std::size_t SendMany(std::span<const Outgoing> datagrams);

    enum class ReceiveStatus { Datagram, TimedOut, Closed, Failed };
    struct Received {
        ReceiveStatus status = ReceiveStatus::TimedOut;
        std::size_t size = 0;  ///< bytes written into the buffer; a longer datagram is cut
        UdpAddress sender;
    };
    /// Waits up to `timeoutMs` for one datagram and copies it into `buffer`. Not for a socket that
    /// receives coalesced runs (`EnableCoalescedReceive`).
    Received Receive(std::span<std::uint8_t> buffer, int timeoutMs);

    /// The buffers of batch receives, reused from call to call (each slot holds the largest
    /// datagram, or a coalesced run of them), and the datagrams the last call took.
    class ReceiveBatch {
    public:
        struct Datagram {
            std::span<std::uint8_t> bytes;  ///< valid until the next receive into this batch
            UdpAddress sender;
        };
        explicit ReceiveBatch(std::size_t slots = 32);
        std::span<const Datagram> Datagrams() const { return datagrams_; }

    private:
        friend class UdpSocket;
        std::vector<std::vector<std::uint8_t>> buffers_;
        std::vector<Datagram> datagrams_;
    };
    /// Waits up to `timeoutMs` (0: no wait) for datagrams and takes as many as are queued, up to
    /// one per slot of the batch (a coalesced run counts as one slot), in one call. Answers how
    /// many datagrams arrived; a status other than `Datagram` in `status` says why none did.
    std::size_t ReceiveMany(ReceiveBatch& batch, int timeoutMs, ReceiveStatus& status);

    /// Lets the system hand runs of same-sized datagrams from one sender to `ReceiveMany` as one
    /// buffer (receive offload), which it cuts back into the datagrams. Saves the system's work
    /// per datagram on a busy socket. False when the system has no such offload.
    bool EnableCoalescedReceive();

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
    std::atomic<bool> segmentOffload_{true};  ///< cleared when the system refuses it
};

}  // namespace platform
