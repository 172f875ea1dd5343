#pragma once
/// `ReliableUdpClient`: the game's second reliable-UDP endpoint, for requests without a session.
/// Its main service is the connectionless reliable message: one message to one endpoint with a
/// 32-bit id, acknowledgement, duplicate filtering, fragments above 1400 bytes and at most ten
/// sends 500 ms apart, with no hand-shake. The cloud-save client sends its requests this way and
/// the servers' replies come back the same way.
///
/// It also carries the relay (type 12: forward the inner packet to a target; type 13: a packet
/// forwarded by a relay) and a receive-only connection mode that a server opens on request. A
/// server relays only to targets it was told it may reach; a client accepts relayed packets only
/// from its own relays, and connectionless messages only from endpoints it has sent to.
///
/// Threads: "ReliableUdpClient.Receive", "ReliableUdpClient.UpdateConnections" and
/// "ReliableUdpClient.SendReliableDataWithoutConnectController", made by the constructor and
/// started by `Start`; `Close` (also run by the destructor) stops and joins them. The message
/// callback runs on the receive thread; completion and error callbacks on the send controller.
/// A message (or its last fragment) is acknowledged only after the message callback returned, so
/// an acknowledgement means the receiver has handled it; a callback that throws refuses the
/// message: it is not acknowledged, and the sender's next repeat is handed over again.
///
/// Packet types (byte 0): 0 unreliable, 1 reliable, 2 its acknowledgement, 3 ping, 4 ping answer,
/// 5 disconnect, 6 fragment acknowledgement, 7 fragment (all inside a connection); 8 connectionless
/// message, 9 its fragment, 10 and 11 their acknowledgements; 12 relay request, 13 relayed packet.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <thread>
#include <vector>

#include "net/transport/ip_end_point.h"
#include "net/transport/net_clock.h"
#include "platform/net/udp_address.h"

namespace MyFramework::Network {

namespace detail {
struct RequestCore;
}

class ReliableUdpClient {
public:
    enum class DisconnectType : std::uint8_t {
        ERROR_GET_DATA = 0,
        CONNECTION_TIME_OUT = 3,
        CLIENT_OUT = 4,
        SERVER_OFF = 5,
        MANY_SEND_ERROR = 8,
        SEND_ERROR_RELIABLE_DATA_WITHOUT_CONNECT = 14,
        PING_TO_SERVER_ERROR = 15,
        SERVER_KICK = 16,
        FATAL_ERROR = 17,
    };
    enum class ReliableDataWithoutConnectType : std::uint8_t { CONNECTION_REQEST = 1, COMPLITE_CONNECTION = 2, OTHER_DATA = 3 };

    /// Where a message came from: its first sender, and the relay it passed through, if any.
    struct Address {
        MyIPEndPoint address;
        bool useProxy = false;
        std::optional<platform::UdpAddress> proxyAddress;
    };

    /// A peer of the connection mode (receive-only in this game).
    struct Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;

    using MessageCallback = std::function<void(std::span<const std::uint8_t> payload, const Address& sender, const ConnectionPtr& connection)>;

    struct Options {
        bool isServer = false;
        std::uint16_t port = 0;
        std::optional<platform::UdpAddress> bindAddress;  ///< loopback when absent
        const NetClock* clock = nullptr;                  ///< the system clock when null
    };

    explicit ReliableUdpClient(Options options);
    ~ReliableUdpClient();
    ReliableUdpClient(const ReliableUdpClient&) = delete;
    ReliableUdpClient& operator=(const ReliableUdpClient&) = delete;

    /// Set before `Start`.
    void SetGetWithoutConnectionReliableDataCallback(MessageCallback callback);
    /// Connection mode, server role; set before `Start`. Any may be empty.
    void SetConnectionCallbacks(std::function<void(const ConnectionPtr&)> complite,
                                std::function<void(const ConnectionPtr&, std::uint8_t, std::uint8_t)> disconnect,
                                std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getData,
                                std::function<void(std::span<const std::uint8_t>, const ConnectionPtr&)> getReliableData);

    /// Server role: the endpoints a relay request may be forwarded to. Anything else is dropped.
    void SetRelayTargets(std::function<bool(const platform::UdpAddress&)> known);
    /// The relays this endpoint trusts for relayed packets and uses from the fourth send on.
    void SetRelays(std::vector<platform::UdpAddress> relays);

    void Start();

    /// Queues one message of data type `OTHER_DATA` to `target`. `compliteCallback` runs once the
    /// target acknowledged all of it; `errorCallback` when ten sends brought no acknowledgement.
    /// Either may be empty. `endlessSending` is stored only.
    void SendReliableDataWithoutConnect_new(const MyIPEndPoint& target, std::span<const std::uint8_t> dataToSend, bool endlessSending,
                                            std::function<void()> errorCallback, std::function<void()> compliteCallback);

    /// Stops everything; queued messages are dropped without either callback. Idempotent.
    void Close();

    /// Runs the receive dispatch for one datagram on the calling thread, as the receive thread
    /// does for a datagram from `sender`. For fuzzing the handlers.
    void Dispatch(std::span<std::uint8_t> datagram, const platform::UdpAddress& sender);

    std::uint16_t Port() const;
    bool IsActive() const;
    std::size_t ConnectionCount() const;

private:
    std::shared_ptr<detail::RequestCore> core_;
    std::thread receiveThread_;
    std::thread upkeepThread_;
    std::thread sendThread_;
};

}  // namespace MyFramework::Network
