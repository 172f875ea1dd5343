#pragma once
/// The shared state of one session transport: socket, flags, connection list, callbacks. The
/// transport object, its threads and its connections each hold it, so whichever lets go last frees
/// it. Internal to the transport's .cpp files.

#include <array>
#include <atomic>
#include <condition_variable>
#include <mutex>
#include <optional>
#include <shared_mutex>
#include <thread>
#include <unordered_map>
#include <vector>

#include "net/transport/id_allocator.h"
#include "net/transport/session_transport.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network::detail {

/// Hashes an endpoint by its port and address bytes, for the receive thread's connection lookup.
struct UdpAddressHash {
    std::size_t operator()(const platform::UdpAddress& address) const {
        std::size_t hash = address.port * 0x9E3779B97F4A7C15ull ^ address.length;
        for (std::size_t i = 0; i < address.length; ++i) hash = (hash ^ address.bytes[i]) * 0x100000001B3ull;
        return hash;
    }
};

struct SessionCore {
    using ConnectionPtr = ReliableUdpClient_OLD::ConnectionPtr;

    SessionCore(ReliableUdpClient_OLD::Callbacks callbacks, ReliableUdpClient_OLD::Options options,
                std::vector<platform::UdpSocket> sockets);

    ReliableUdpClient_OLD::Callbacks callbacks;
    ReliableUdpClient_OLD::Options options;
    const NetClock& clock;
    /// One socket per receive thread, all on one port (a client has one). A peer's datagrams
    /// always come in on the same socket (its lane), and everything to it leaves from there.
    std::vector<platform::UdpSocket> sockets;
    std::mutex lockUdpClient;  // around every send and the close of the sockets
    std::atomic<bool> active{true};
    std::atomic<bool> softActive{true};
    std::atomic<bool> crypt{false};

    mutable std::shared_mutex connectionsLock;
    std::vector<ConnectionPtr> connections;
    /// The same connections by peer endpoint (one per endpoint), so that a datagram finds its
    /// connection without a walk over the list.
    std::unordered_map<platform::UdpAddress, ConnectionPtr, UdpAddressHash> connectionsByAddress;
    IdObjectSave connectionId;

    /// A connect request answered but not yet followed by anything from its sender. Its id is
    /// held, and the connection is made only when the sender speaks again, so requests from
    /// forged addresses (which never see the answer) make no connections. Capped per address and
    /// overall; an entry lapses after `kHalfOpenMs`, giving its id back.
    struct HalfOpen {
        std::int16_t id = 0;
        std::vector<std::uint8_t> request;
        std::vector<std::uint8_t> userId;
        std::uint32_t since = 0;
    };
    static constexpr std::size_t kMaxHalfOpen = 1024;
    static constexpr std::size_t kMaxHalfOpenPerAddress = 16;
    static constexpr std::uint32_t kHalfOpenMs = 10000;
    std::mutex halfOpenLock;
    std::unordered_map<platform::UdpAddress, HalfOpen, UdpAddressHash> halfOpen;
    std::uint64_t halfOpenRefused = 0;  // requests dropped at the caps, for the log
    /// Removes and returns the sender's half-open entry, if any.
    std::optional<HalfOpen> TakeHalfOpen(const platform::UdpAddress& sender);
    /// Drops lapsed half-open entries and gives their ids back.
    void PruneHalfOpen();

    std::atomic<std::uint8_t> connectionAnswer{0};
    mutable std::mutex targetLock;
    std::optional<platform::UdpAddress> connectTarget;
    std::mutex connectThreadLock;
    std::thread connectThread;

    std::atomic<std::uint64_t> datagramsSent{0}, bytesSent{0}, datagramsReceived{0}, bytesReceived{0};
    /// Sends from the lane's socket (the caller holds the socket lock) and counts the traffic;
    /// false on a socket error.
    bool RawSend(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram);
    /// The lane of the receive thread running on this thread; 0 on every other thread.
    static thread_local std::size_t currentLane;

    /// Acknowledgements made while the receive thread handles a batch of datagrams; they leave
    /// together once the batch is done.
    struct AckBatch {
        std::vector<platform::UdpAddress> targets;
        std::vector<std::array<std::uint8_t, 5>> bytes;
        std::vector<std::uint8_t> sizes;
        std::vector<platform::UdpSocket::Outgoing> outgoing;  // reused by every flush
    };
    static thread_local AckBatch* currentAckBatch;
    void FlushAcks(AckBatch& batch, std::size_t lane);

    /// Datagrams the owners handed over (reliable packets, fragments, unreliable data), waiting
    /// for the send thread. An owner only appends, and makes a system call only to wake a
    /// sleeping send thread; the send thread takes the lot and sends it in runs, so a burst of
    /// messages costs a few system calls instead of one each. Posted bytes are copies.
    struct Outbox {
        struct Entry {
            platform::UdpAddress target;
            std::uint32_t offset;
            std::uint32_t size;
            std::size_t lane;
        };
        std::mutex lock;
        std::condition_variable ready;
        std::vector<std::uint8_t> bytes;
        std::vector<Entry> entries;
        bool senderWaiting = false;
        bool stopping = false;
    };
    /// What one flush took out of the outbox; kept by its thread and reused.
    struct OutboxTaken {
        std::vector<std::uint8_t> bytes;
        std::vector<Outbox::Entry> entries;
        std::vector<platform::UdpSocket::Outgoing> outgoing;
    };
    Outbox outbox;
    /// Appends one datagram for the send thread (any owner thread).
    void Post(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram);
    /// Sends everything posted so far on the calling thread, under the socket lock, so that what
    /// is sent next by this thread leaves after it. Dropped once soft-closed.
    void FlushOutbox(OutboxTaken& taken);
    /// The send thread's wait: true when posts are ready, false when it is time to stop.
    bool WaitForPosts();
    void StopSending();

    std::mutex wakeLock;
    std::condition_variable wake;

    std::uint32_t Now() const { return clock.RealtimeMilliseconds(); }
    /// Sleeps up to `milliseconds` of real time; returns early, with false, once inactive.
    bool Nap(std::uint32_t milliseconds);
    void WakeAll();

    /// Sends to any endpoint under the socket lock; skipped once soft-closed. False on failure.
    bool SendTo(std::size_t lane, const platform::UdpAddress& target, std::span<const std::uint8_t> datagram);

    std::vector<ConnectionPtr> Snapshot() const;
    ConnectionPtr Find(const platform::UdpAddress& sender) const;
    bool Remove(const ConnectionPtr& connection);
    void Add(const ConnectionPtr& connection);
    std::optional<platform::UdpAddress> Target() const;

    /// The disconnect sequence: mark ended, unlist, report, release, tell the peer (when asked),
    /// then soft-close a client.
    void Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer);
    void ReportDisconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2);
    void SoftClose();
};

}  // namespace MyFramework::Network::detail
