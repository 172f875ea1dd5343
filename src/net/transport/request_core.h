#pragma once
/// The shared state of one request transport: socket, flags, the message records of both
/// directions, the relay settings, the connection-mode peers and the callbacks, with the packet
/// types and limits they share. The transport object and its threads each hold the core, so
/// whichever lets go last frees it. Internal to the request transport's .cpp files:
/// `request_sending.cpp` (queueing and the send controller), `request_receiving.cpp`
/// (connectionless messages, their acknowledgements and the relay), `request_connection_mode.cpp`
/// (the receive-only connection mode) and `request_transport.cpp` (threads and the public class).

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <unordered_map>
#include <vector>

#include "net/transport/request_transport.h"
#include "net/transport/trimmed_average.h"
#include "platform/bytes/byte_reader.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network {
namespace detail {

inline constexpr const char* kModule = "net";
inline constexpr std::size_t kMaxPart = 1400;
inline constexpr std::size_t kLargestDatagram = 4351;
inline constexpr std::uint32_t kSendTickMs = 500;
inline constexpr std::int32_t kMaxSends = 10;
inline constexpr std::int32_t kRelayFromSend = 3;  // sends before the relays are tried too
inline constexpr std::uint32_t kFirstSightingMs = 5000;
inline constexpr std::uint32_t kLastSightingMs = 10000;
inline constexpr std::size_t kMaxAcknowledgements = 65536;  // a bound on the table, whatever arrives
inline constexpr std::uint32_t kUpkeepPeriodMs = 100;
inline constexpr std::uint32_t kSilenceMs = 5000;
inline constexpr std::uint32_t kPingPeriodMs = 1000;
inline constexpr std::int32_t kMaxFragmentCount = 4096;
inline constexpr std::size_t kMaxOpenRecords = 256;
inline constexpr std::size_t kMaxHeldBytes = 32u << 20;
inline constexpr std::int32_t kReceiveWindow = 4096;

enum PacketType : std::uint8_t {
    kUnreliable = 0,
    kReliable = 1,
    kAcknowledgement = 2,
    kPing = 3,
    kPingAnswer = 4,
    kDisconnect = 5,
    kFragmentAcknowledgement = 6,
    kFragment = 7,
    kMessage = 8,
    kMessageFragment = 9,
    kMessageAcknowledgement = 10,
    kMessageFragmentAcknowledgement = 11,
    kRelayRequest = 12,
    kRelayed = 13,
};

using Bytes = std::vector<std::uint8_t>;
using DataType = ReliableUdpClient::ReliableDataWithoutConnectType;

/// (endpoint, message id, fragment index) as a map key.
struct PeerKey {
    std::array<std::uint8_t, 16> bytes{};
    std::uint8_t length = 0;
    std::uint16_t port = 0;
    std::int32_t id = 0;
    std::int32_t index = -1;
    auto operator<=>(const PeerKey&) const = default;
};

inline PeerKey KeyOf(const platform::UdpAddress& endpoint, std::int32_t id, std::int32_t index = -1) {
    return {endpoint.bytes, endpoint.length, endpoint.port, id, index};
}

struct Timer {
    std::uint32_t start;
    std::uint32_t period;
    bool Expired(std::uint32_t now) const { return Elapsed(now, start) > period; }
};

struct Reassembly {
    std::int16_t targetCount = 0;
    std::int16_t nowCount = 0;
    std::vector<Bytes> parts;
    std::size_t bytes = 0;
    Timer timer;
};

struct Outgoing {
    platform::UdpAddress target;
    Bytes single;
    std::vector<Bytes> parts;
    std::int32_t id = 0;
    std::int32_t sendCount = 0;
    bool endlessSending = false;
    std::function<void()> errorCallback;
    std::function<void()> compliteCallback;
};

inline std::int32_t Ahead(std::int16_t id, std::int16_t next) {
    return static_cast<std::int16_t>(static_cast<std::uint16_t>(id) - static_cast<std::uint16_t>(next));
}

}  // namespace detail

struct ReliableUdpClient::Connection {
    Address address;
    platform::UdpAddress endpoint;
    std::int16_t nowReliableDataId = INT16_MIN;
    std::atomic<bool> active{true};
    std::uint8_t pingIndex = 0;
    TrimmedAverage ping{5, 500, 10};
    std::atomic<std::uint32_t> lastActiveTime{0};
    std::uint32_t pingTime = 0;
    bool pingSent = false;
    std::unordered_map<std::int16_t, detail::Bytes> held;
    std::unordered_map<std::int16_t, detail::Reassembly> records;
    std::size_t heldBytes = 0;
};

namespace detail {

struct RequestCore {
    using ConnectionPtr = ReliableUdpClient::ConnectionPtr;

    RequestCore(ReliableUdpClient::Options options, platform::UdpSocket socket)
        : options(options), clock(this->options.clock ? *this->options.clock : SystemNetClock()), socket(std::move(socket)) {}

    ReliableUdpClient::Options options;
    const NetClock& clock;
    platform::UdpSocket socket;
    std::mutex udpClientLock;
    std::atomic<bool> active{true};
    std::atomic<bool> started{false};

    std::mutex lockObj;
    std::int32_t idReliableDataWithoutConnect = 0;

    std::mutex outLock;
    std::vector<std::shared_ptr<Outgoing>> allReliableDataToSendWithoutConnect;
    std::vector<platform::UdpAddress> asked;  // endpoints this endpoint has sent messages to

    std::mutex inLock;
    std::map<PeerKey, Timer> received;        // (sender, id) of delivered messages
    std::map<PeerKey, Timer> acknowledged;    // (sender, id) and (sender, id, index) of acknowledgements
    std::map<PeerKey, Reassembly> reassembly; // (sender, id) of unfinished fragmented messages
    std::size_t heldBytes = 0;

    std::mutex configLock;
    std::function<bool(const platform::UdpAddress&)> relayTargets;
    std::vector<platform::UdpAddress> relays;

    mutable std::mutex connectionsLock;
    std::vector<ConnectionPtr> connections;

    ReliableUdpClient::MessageCallback messageCallback;
    std::function<void(const ConnectionPtr&)> compliteConnectionCallback;
    std::function<void(const ConnectionPtr&, std::uint8_t, std::uint8_t)> disconnectCallback;
    std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getDataCallback;
    std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getReliableDataCallback;

    std::mutex wakeLock;
    std::condition_variable wake;

    std::uint32_t Now() const { return clock.RealtimeMilliseconds(); }

    void Nap(std::uint32_t milliseconds) {
        std::unique_lock guard(wakeLock);
        wake.wait_for(guard, std::chrono::milliseconds(milliseconds), [this] { return !active.load(); });
    }

    bool SendTo(const platform::UdpAddress& target, std::span<const std::uint8_t> datagram) {
        std::lock_guard guard(udpClientLock);
        return active.load() && socket.Send(target, datagram);
    }

    /// Sends an answer to `to`: directly, or wrapped as a relay request through its relay.
    void Answer(const ReliableUdpClient::Address& to, std::span<const std::uint8_t> datagram) {
        if (!to.useProxy || !to.proxyAddress) {
            SendTo(to.address.Endpoint(), datagram);
            return;
        }
        platform::ByteWriter wrapped;
        wrapped.U8(kRelayRequest);
        MyIPEndPoint::WriteBytes(to.address.Endpoint(), wrapped);
        wrapped.Bytes(datagram);
        SendTo(*to.proxyAddress, wrapped.Data());
    }

    bool IsRelay(const platform::UdpAddress& source) {
        std::lock_guard guard(configLock);
        return std::find(relays.begin(), relays.end(), source) != relays.end();
    }

    bool WasAsked(const platform::UdpAddress& sender) {
        std::lock_guard guard(outLock);
        return std::find(asked.begin(), asked.end(), sender) != asked.end();
    }

    ConnectionPtr FindConnection(const platform::UdpAddress& sender) const {
        std::lock_guard guard(connectionsLock);
        for (const auto& connection : connections) {
            if (connection->endpoint == sender) return connection;
        }
        return nullptr;
    }

    // --- queueing and the send controller ---

    void Queue(const platform::UdpAddress& target, DataType type, std::span<const std::uint8_t> data, bool endless,
               std::function<void()> onError, std::function<void()> onComplite);
    bool IsAcknowledged(const Outgoing& record);
    void SendOnce(const Outgoing& record);
    void SendControllerTick();

    // --- receiving ---

    void HandleDatagram(std::span<std::uint8_t> datagram, const ReliableUdpClient::Address& from, bool relayed);
    void GetMessage(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection);
    void GetMessageFragment(std::span<std::uint8_t> packet, const ReliableUdpClient::Address& from, const ConnectionPtr& connection);
    /// Hands a whole message to its callback once; false when the callback refused it (threw).
    bool Deliver(std::int32_t id, std::span<const std::uint8_t> stream, const ReliableUdpClient::Address& from,
                 const ConnectionPtr& connection);
    /// After a refused fragmented message: holds its fragments again, all but `missing`.
    void HoldAgainWithout(const PeerKey& key, std::vector<Bytes> parts, std::size_t missing);
    void GetAcknowledgement(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender, bool fragment);
    /// Whether a queued message to `sender` with this id (and fragment index, or -1) is unacknowledged.
    bool AwaitsAcknowledgement(const platform::UdpAddress& sender, std::int32_t id, std::int32_t index);
    void Relay(std::span<const std::uint8_t> packet, const platform::UdpAddress& sender);
    void Relayed(std::span<std::uint8_t> packet, const platform::UdpAddress& relay);

    // --- connection mode ---

    void OpenConnection(const ReliableUdpClient::Address& from);
    void HandleInConnection(std::span<std::uint8_t> datagram, const ConnectionPtr& connection);
    void ConnectionReliable(std::span<std::uint8_t> packet, const ConnectionPtr& connection);
    void ConnectionFragment(std::span<std::uint8_t> packet, const ConnectionPtr& connection);
    void AcceptInOrder(const ConnectionPtr& connection, std::int16_t id, Bytes payload);
    void Disconnect(const ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2, bool tellPeer);
    void Upkeep();
    void Prune();
};

}  // namespace detail
}  // namespace MyFramework::Network
