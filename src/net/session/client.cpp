/*
 * Drives the client side of a session. `ConnectTo` builds the transport, whose callbacks bring the
 * hand-shake and the disconnect to the main thread, where they set `clientConnection` and
 * `disconnectedAt_`. `OnFrame` takes the turn from the sender thread, runs received calls and
 * values, steps the objects, packs what is to be sent and gives the turn back. `errorCount` is
 * shared with the sender thread: failures raise it, finished frames lower it, and above the limit
 * the session drops itself.
 */
#include "net/session/client.h"

#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

namespace MyFramework::Network {

bool Client::registration = false;

namespace {
constexpr int kWatchdogLimit = 10;
constexpr std::uint8_t kSessionCode = 8;
}  // namespace

void Client::InitObjects() {
    for (auto* object : Objects()) object->isLocal = false;
}

void Client::ConnectTo(std::uint16_t port) {
    ReliableUdpClient_OLD::Options options;
    options.isServer = false;
    options.netVersion = netVersion;
    options.useUserId = true;
    options.clock = &Clock();
    auto target = platform::UdpAddress::Parse(serverIP, port);
    if (!target) throw std::invalid_argument("server address " + serverIP + " is not an IP address");
    // Bound to every interface of the target's family: a socket bound to loopback reaches no
    // server on another machine.
    options.bindAddress = MyIPEndPoint::WildcardFor(*target);
    reliableUdpClient = std::make_unique<ReliableUdpClient_OLD>(TransportCallbacks(), options);
    reliableUdpClient->SetCrypt(true);
    portServer = port;
    reliableUdpClient->ConnectTo(*target, connectDataSource_ ? connectDataSource_() : std::vector<std::uint8_t>{}, registration);
    registration = false;
}

void Client::CompliteConnectionCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection) {
    // Handed over ahead of the base's action, so that `clientConnection` is set by the time the
    // owner's connection callback runs.
    ToMainThread([this, connection] {
        clientConnection = connection;
        id = connection->ConnectionId();
    });
    Net::CompliteConnectionCallback(connection);
}

void Client::DisconnectCallback(const ReliableUdpClient_OLD::ConnectionPtr& connection, std::uint8_t type1, std::uint8_t type2) {
    Net::DisconnectCallback(connection, type1, type2);
    ToMainThread([this] {
        // The first disconnect starts the delay; a second one does not push the removal back.
        if (!disconnectedAt_) disconnectedAt_ = RealtimeMilliseconds();
    });
}

void Client::SendReliableData(std::span<const std::uint8_t> data) {
    if (clientConnection) clientConnection->SendReliableData(data);
}

void Client::SendData(std::span<std::uint8_t> data) {
    if (clientConnection) clientConnection->SendData(data);
}

void Client::DisconnectClient(std::uint8_t disconnectType1, std::uint8_t disconnectType2) {
    // The code pair has to go first, because `TurnOffNetwork` closes the transport.
    if (clientConnection) clientConnection->Disconnect(disconnectType1, disconnectType2);
    TurnOffNetwork();
}

void Client::OnFrame() {
    RunPostedActions();
    if (disconnectedAt_) {
        // The connection is gone: nothing more to step, only the object to remove in time.
        if (Elapsed(RealtimeMilliseconds(), *disconnectedAt_) < kSelfDestroyDelayMs) return;
        try {
            DestroySelf();
        } catch (const std::exception& error) {
            platform::LogWarning("net", std::string("removing the ended session failed: ") + error.what());
        }
        return;
    }
    if (testReconnect) errorCount += 100;
    // A finished frame adds 1 here and takes off 2 at its end, floored at 0, so a running session
    // goes 0, 1, 0. The 100 of a forced drop or the 99999 of a failed sender cycle passes the
    // limit of 10 at once.
    if (++errorCount > kWatchdogLimit) DisconnectClient(kSessionCode, 8);
    if (connectionState == ConnectionState::Disconnected) {
        TurnOffNetwork();
        return;
    }
    bool timedOut = false;
    myMonitor->WaitInMain(timedOut);
    if (timedOut) {
        errorCount += 100;
        DisconnectClient(kSessionCode, 10);
        return;
    }
    try {
        // Calls run before values, so that an object created in this frame can already take its
        // values.
        RunReceivedCalls();
        ApplyReceivedValues();
        ApplyCachedValues();
        const float now = FrameTime();
        const bool sendDue = now > timeToSend;
        for (auto* object : Objects()) {
            if (sendDue) object->BufferOutControl(now);
            object->BufferInControl();
        }
        if (sendDue) timeToSend = now + kStateSendPeriod;
        TakeSends();
    } catch (const std::exception& error) {
        platform::LogError("net", std::string("frame step: ") + error.what());
        DisconnectClient(1, 2);
    }
    // A received call or the handler above may have turned the network off. The monitor is closed
    // by then, so the turn is not handed over.
    if (connectionState == ConnectionState::Disconnected) {
        TurnOffNetwork();
        return;
    }
    myMonitor->UnblockInMainThread();
    errorCount = std::max(0, errorCount.load() - 2);
}

}  // namespace MyFramework::Network
