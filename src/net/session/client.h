#pragma once
/// `Client`: the client session, the one the game starts. It connects its transport to the
/// server with the player's connect data, runs the frame step (received calls, values, the
/// objects' send and receive steps, the hand-over to the sender) and ends with a disconnect code
/// pair that reaches the owner's disconnect callback on the main thread.
///
/// Codes the session raises itself: (8, 8) the watchdog (a failed sender cycle, or a forced
/// drop), (8, 10) the sender did not hand the turn back in time, (1, 2) an error in the frame
/// step. The client's own close reports (4, 0). After a disconnect the owner hears the codes first;
/// the session's object goes `kSelfDestroyDelayMs` later, so that what the owner does in reply still
/// finds it. Main thread, apart from the transport entry points.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "net/session/net.h"

namespace MyFramework::Network {

class Client : public Net {
public:
    /// How long the session's object outlives a disconnect, in milliseconds of its clock.
    static constexpr std::uint32_t kSelfDestroyDelayMs = 10;

    Client() = default;
    Client(const Client& other) : Net(other), netVersion(other.netVersion), connectDataSource_(other.connectDataSource_) {}

    /// The transport connection to the server once the hand-shake is done.
    ReliableUdpClient_OLD::ConnectionPtr clientConnection;
    /// Forces a drop through the watchdog (set by the connection flow's reconnect test).
    bool testReconnect = false;
    /// Handed to the transport's connect as its registration flag, then cleared.
    static bool registration;
    /// The account e-mail the password-reset request carries; empty until an account names one.
    static inline std::string mail;
    /// The protocol version this client speaks (the current one; an older game speaks less).
    std::int32_t netVersion = kNetVersion;

    /// Where the connect data comes from: the player's user id bytes. This is also the place where
    /// a credential issued by the servers joins them once the servers define its form.
    void SetConnectDataSource(std::function<std::vector<std::uint8_t>()> source) { connectDataSource_ = std::move(source); }

    /// Tells the server (code pair) and turns the network off; before the hand-shake it only turns off.
    void DisconnectClient(std::uint8_t disconnectType1, std::uint8_t disconnectType2);
    ReliableUdpClient_OLD::ConnectionPtr GetConnection(std::int16_t) const { return clientConnection; }

    void OnFrame() override;

protected:
    void InitObjects() override;
    void CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) override;
    void DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) override;
    void ConnectTo(std::uint16_t port) override;
    void SendReliableData(std::span<const std::uint8_t> data) override;
    void SendData(std::span<std::uint8_t> data) override;

private:
    std::function<std::vector<std::uint8_t>()> connectDataSource_;
    /// When the disconnect reached the main thread; the object goes once the delay has passed.
    std::optional<std::uint32_t> disconnectedAt_;
};

}  // namespace MyFramework::Network
