#pragma once
/// `ReliableUdpClient_OLD::Connection`: one peer of a session transport, with its reliable channel
/// (ids, acknowledgements, resends, in-order delivery, fragments), its unreliable channel and its
/// liveness (ping, silence time-out). Owned jointly by the transport's list and whoever holds a
/// pointer; after it ends it stays a harmless husk: sends do nothing.
///
/// Reliable ids are int16 from -32768, one per message, wrapping from 32767 to -32768. Messages of
/// up to 1400 bytes go as one packet, longer ones as fragments sharing the message id. The receiver
/// accepts ids only within a window ahead of the next one it expects; anything behind that is a
/// copy of a delivered message and is acknowledged again but not delivered. Fragment counts,
/// message sizes, held-back packets and open reassembly records are capped.
///
/// Threads: `SendReliableData`, `SendData` and `Disconnect` from any owner thread; the receive
/// handlers only from the transport's receive thread; `Update` only from its upkeep thread.

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>
#include <mutex>
#include <span>
#include <stdexcept>
#include <unordered_map>
#include <vector>

#include "net/transport/ip_end_point.h"
#include "net/transport/session_transport.h"
#include "net/transport/trimmed_average.h"

namespace MyFramework::Network {

/// A received packet that cannot be handled; ends its connection with (0, packet type).
class ReceiveFailure : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class ReliableUdpClient_OLD::Connection : public std::enable_shared_from_this<ReliableUdpClient_OLD::Connection> {
public:
    /// Largest payload of one reliable packet.
    static constexpr std::size_t maxPackageLength = 1400;
    /// A packet unacknowledged this long after its first send, or a peer silent this long, ends it.
    static constexpr std::uint32_t timeToConnectionLostInSending = 10000;
    /// How far ahead of the next expected id a message is accepted.
    static constexpr std::int32_t kReceiveWindow = 4096;
    static constexpr std::int32_t kMaxFragmentCount = 4096;
    static constexpr std::size_t kMaxOpenRecords = 64;
    /// Bytes held back (out-of-order messages and unfinished fragments) per connection.
    static constexpr std::size_t kMaxHeldBytes = 16u << 20;

    Connection(std::shared_ptr<detail::SessionCore> core, const platform::UdpAddress& address, std::int16_t connectionId,
               std::vector<std::uint8_t> connectionData, std::vector<std::uint8_t> userId);

    /// Queues and sends one reliable message. Nothing after the connection has ended.
    void SendReliableData(std::span<const std::uint8_t> data);
    /// Writes 0 into byte 0 of `data` (the owner keeps it free) and sends it unreliably.
    void SendData(std::span<std::uint8_t> data);
    /// Ends the connection with this code pair; the peer gets [5][type1][type2].
    void Disconnect(std::uint8_t type1, std::uint8_t type2);

    std::int16_t ConnectionId() const { return connectionId_; }
    const platform::UdpAddress& Address() const { return address_; }
    const MyIPEndPoint& MyAddress() const { return myAddress_; }
    /// Server side: the whole connect request; empty on a client.
    std::span<const std::uint8_t> ConnectionData() const { return connectionData_; }
    /// Server side: the connect data of the request (everything after the protocol version).
    std::span<const std::uint8_t> UserId() const { return userId_; }
    bool IsActive() const { return active_.load(); }
    bool WasDestroyed() const { return wasDestroy_.load(); }
    /// The average round-trip time in milliseconds (500 until answers come, never below 10).
    std::uint32_t AveragePing() const;

    // The transport's side: receive handlers (receive thread) and the upkeep pass (upkeep thread).
    void Touch(std::uint32_t now) { lastGetData_.store(now); }
    void GetReliableData(std::span<std::uint8_t> datagram);
    void GetPackageId(std::span<const std::uint8_t> datagram);
    void GetReliableCutData(std::span<std::uint8_t> datagram);
    void GetCutPackageId(std::span<const std::uint8_t> datagram);
    void GetPingAnswer(std::span<const std::uint8_t> datagram);
    void Update();
    /// Raw send under the socket lock. Skipped when the connection has ended (unless `evenInactive`)
    /// or the socket was soft-closed. A socket error throws `ReceiveFailure`-free `TransportError`.
    void Send(std::span<const std::uint8_t> datagram, bool evenInactive = false);
    /// Hands a datagram of the owner's to the send thread; skipped when the connection has ended.
    void Post(std::span<const std::uint8_t> datagram);
    /// An acknowledgement: batched when sent from the receive thread, else sent at once.
    void SendAck(std::span<const std::uint8_t> datagram);
    /// Marks the connection ended; true for the one caller that ended it.
    bool Deactivate() { return active_.exchange(false); }
    /// Releases the queues; sends are refused from now on.
    void Destroy();

private:
    /// A sent packet's bytes: short ones (every small message) live inside, longer ones on the heap.
    class PacketBytes {
    public:
        explicit PacketBytes(std::span<const std::uint8_t> bytes);
        std::span<const std::uint8_t> View() const;

    private:
        static constexpr std::size_t kInline = 64;
        std::array<std::uint8_t, kInline> inline_;
        std::vector<std::uint8_t> heap_;
        std::uint16_t size_ = 0;
    };
    struct OutPacket {
        PacketBytes bytes;
        std::int16_t id;
        std::int16_t index;
        std::uint32_t sendTimeStart;
        std::uint32_t timerStart;
        std::uint32_t period;
    };
    struct Reassembly {
        std::int16_t targetCount = 0;
        std::int16_t nowCount = 0;
        std::vector<std::vector<std::uint8_t>> parts;
    };
    enum class Acceptance { Taken, Copy, Refused };

    std::int16_t NextId();
    std::uint32_t ResendPeriod() const;
    void Queue(std::vector<OutPacket>& queue, std::span<const std::uint8_t> packet, std::int16_t id, std::int16_t index);
    Acceptance Accept(std::int16_t id, std::span<const std::uint8_t> message, bool rebuilt = false);
    bool IsDelivered(std::int16_t id) const;
    bool IsBeyondWindow(std::int16_t id) const;
    void Deliver(std::span<const std::uint8_t> message);
    bool ResendDue(std::vector<OutPacket>& queue, std::uint8_t lostCode);
    std::size_t HeaderSize(std::size_t plain) const;

    std::shared_ptr<detail::SessionCore> core_;
    platform::UdpAddress address_;
    MyIPEndPoint myAddress_;
    /// The transport's socket this peer's datagrams come in on (the one of the receive thread
    /// that made the connection); everything to the peer leaves from it.
    std::size_t lane_;
    std::int16_t connectionId_;
    std::vector<std::uint8_t> connectionData_;
    std::vector<std::uint8_t> userId_;
    std::atomic<bool> active_{true};
    std::atomic<bool> wasDestroy_{false};

    // Outgoing (owner threads add, receive thread acknowledges, upkeep thread resends).
    std::atomic<std::uint16_t> nowId_{0x8000};  // the int16 id -32768, counted as unsigned so it wraps
    mutable std::mutex outLock_;
    std::vector<OutPacket> reliableDataOut_;
    std::vector<OutPacket> reliableCutDataOut_;

    // Incoming (receive thread only).
    std::int16_t nowReliableDataId_ = INT16_MIN;
    std::unordered_map<std::int16_t, std::vector<std::uint8_t>> reliableDataIn_;
    std::unordered_map<std::int16_t, Reassembly> reliableCutDataIn_;
    std::size_t heldBytes_ = 0;

    // Liveness.
    mutable std::mutex pingLock_;
    TrimmedAverage ping_{5, 500, 10};
    std::atomic<std::uint32_t> averagePing_{500};  // ping_.Avg(), readable without the lock by every send
    std::uint8_t pingIndex_ = 0;
    std::uint32_t millisecondsPingTime_ = 0;
    bool pingSent_ = false;
    std::atomic<std::uint32_t> lastGetData_;
};

}  // namespace MyFramework::Network
