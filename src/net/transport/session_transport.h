#pragma once
/// `ReliableUdpClient_OLD`: the game's connection-oriented transport over UDP. Every
/// online session runs on one: the lobby session, each room session, and the server role of
/// either. It gives its owner connections keyed by the peer's address and port, a reliable
/// in-order message channel with fragments, an unreliable channel, liveness by ping and
/// time-outs, and a disconnect code pair (type1, type2) that travels to the peer.
///
/// Threads: the constructor starts "ReliableUdpClient_OLD.Receive" (a server one per receive lane),
/// "ReliableUdpClient_OLD.UpdateConnections" and a send thread, which puts the owners' reliable
/// and unreliable datagrams on the wire in batches; `ConnectTo` runs its attempts on
/// "ReliableUdpClient_OLD.ConnectTo". `Close` (also run by the destructor) stops and joins all
/// of them. Every callback runs on one of these threads, or on the owner's thread when the owner
/// itself disconnects or closes, never under a transport lock. A server's receive threads run at
/// the same time, so its callbacks for different peers may too; those for one peer always come
/// from one thread, in order.
///
/// Packet types (byte 0): 0 unreliable, 1 reliable, 2 acknowledgement, 3 ping, 4 ping answer,
/// 5 disconnect, 6 connect request, 7 connect answer, 8 fragment acknowledgement, 9 fragment,
/// 10 connect request with registration, 11 password-reset request (never read here).

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <stdexcept>
#include <thread>
#include <vector>

#include "net/transport/net_clock.h"
#include "platform/net/udp_address.h"

namespace MyFramework::Network {

/// Protocol version of every session of this game.
inline constexpr std::int32_t kNetVersion = 21;
/// Port of the lobby server.
inline constexpr std::uint16_t kLobbyPort = 20021;

/// Disconnect code pairs the transport raises itself.
namespace DisconnectCodes {
inline constexpr std::uint8_t kReceiveFailure = 0;   ///< (0, packet type)
inline constexpr std::uint8_t kTimeOut = 3;          ///< (3, 3) silence, (3, 0) no connect answer
inline constexpr std::uint8_t kClientClosed = 4;     ///< (4, 0)
inline constexpr std::uint8_t kServerClosed = 5;     ///< (5, 0)
inline constexpr std::uint8_t kRefused = 6;          ///< (6, 0)
inline constexpr std::uint8_t kUnacknowledged = 8;   ///< (8, 3) packet, (8, 6) fragment
inline constexpr std::uint8_t kWrongVersion = 9;     ///< (9, 0)
}  // namespace DisconnectCodes

/// Thrown by the constructor when the socket cannot be bound (the reason is logged).
class TransportError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

namespace detail {
struct SessionCore;
}

class ReliableUdpClient_OLD {
public:
    class Connection;
    using ConnectionPtr = std::shared_ptr<Connection>;
    /// Payload callbacks see the whole datagram or rebuilt message; the payload runs from `offset`
    /// to the end. The bytes are valid only during the call.
    using DataCallback = std::function<void(std::span<const std::uint8_t> data, std::size_t offset, const ConnectionPtr&)>;

    struct Callbacks {
        std::function<void(const ConnectionPtr&)> compliteConnection;  ///< may be empty
        /// A connection ended, or a connect attempt failed (null connection). May be empty.
        std::function<void(const ConnectionPtr&, std::uint8_t type1, std::uint8_t type2)> disconnect;
        /// Kept for owners that set it; this transport keeps no reconnect window and never calls it.
        std::function<void(const ConnectionPtr& oldConnection, const ConnectionPtr& newConnection)> reconnect;
        DataCallback getData;          ///< unreliable payload
        DataCallback getReliableData;  ///< one reliable message, in send order
    };

    struct Options {
        bool isServer = false;
        std::int32_t netVersion = kNetVersion;
        std::uint16_t port = 0;  ///< 0: the system picks one
        bool useSqlData = false;
        bool useUserId = false;
        /// Server role: receive threads, each with its own socket on the one port (the system
        /// spreads the peers over them); 0 picks from the machine's cores. A client has one.
        std::size_t receiveThreads = 0;
        /// Local address to bind; loopback when absent.
        std::optional<platform::UdpAddress> bindAddress;
        /// Time source of every time-out and resend; the system clock when null.
        const NetClock* clock = nullptr;
    };

    ReliableUdpClient_OLD(Callbacks callbacks, Options options);
    ~ReliableUdpClient_OLD();
    ReliableUdpClient_OLD(const ReliableUdpClient_OLD&) = delete;
    ReliableUdpClient_OLD& operator=(const ReliableUdpClient_OLD&) = delete;

    /// Scramble and checksum reliable packets and fragments; both ends must agree. Set it right
    /// after construction.
    void SetCrypt(bool crypt);
    bool Crypt() const;

    /// Client role: asks `target` for a connection, at most ten times 1000 ms apart, and returns at
    /// once. The outcome comes through `compliteConnection` or `disconnect`.
    void ConnectTo(const platform::UdpAddress& target, std::vector<std::uint8_t> connectData, bool registration);

    /// Ends every connection with (4, 0) as a client or (5, 0) as a server, closes the socket and
    /// joins the threads. Safe to call more than once and from any thread.
    void Close();

    std::uint16_t Port() const;
    bool IsServer() const;
    bool IsActive() const;
    /// False once a client's socket was closed by a disconnect or a receive failure.
    bool IsSoftActive() const;
    /// A snapshot of the live connections.
    std::vector<ConnectionPtr> Connections() const;

    /// Datagrams and bytes this transport has put on the wire and taken off it.
    struct Traffic {
        std::uint64_t datagramsSent = 0, bytesSent = 0, datagramsReceived = 0, bytesReceived = 0;
    };
    Traffic GetTraffic() const;

    /// Runs the receive dispatch for one datagram on the calling thread, exactly as the receive
    /// thread does for a datagram from `sender`. For fuzzing the handlers.
    void Dispatch(std::span<std::uint8_t> datagram, const platform::UdpAddress& sender);

private:
    std::shared_ptr<detail::SessionCore> core_;
    std::vector<std::thread> receiveThreads_;
    std::thread upkeepThread_;
    std::thread sendThread_;
};

}  // namespace MyFramework::Network
