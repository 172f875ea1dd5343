// The session transport against ENet, the yardstick, in the same run and the same shape: 100
// connections on loopback, 32-byte reliable messages, 1,000 in flight (10 per connection), for a
// fixed stretch of time. A message counts when the receiving side's owner got it.
#include "figures.h"

#include <enet/enet.h>

#include <array>
#include <cstring>
#include <atomic>
#include <chrono>
#include <memory>
#include <thread>
#include <vector>

#include "net/transport/session_connection.h"
#include "net/transport/session_transport.h"
#include "platform/log/log_sink.h"

namespace {

using namespace MyFramework::Network;
using Clock = std::chrono::steady_clock;

// Both measurements share these four values, which keeps their figures comparable. kMessageSize
// must stay at least 4, because MeasureEnet writes a 32-bit connection number at the start of its
// message.
constexpr int kConnections = 100;
constexpr int kInFlightPerConnection = 10;
constexpr std::size_t kMessageSize = 32;
constexpr auto kMeasureTime = std::chrono::seconds(3);

struct TransportRun {
    double messagesPerSecond = 0;
    double bytesPerMessage = 0;
};

// Runs the server and its 100 clients in this process, keeps up to ten messages outstanding on
// each connection, and divides what the server's callback counted by the elapsed time. The byte
// figure comes from traffic counters read before and after the same stretch.
TransportRun MeasureTransport() {
    // Delivered messages, counted by the server per client connection id; each counter on its own
    // cache line, so that the sending loop's reads do not collide with the receive thread's writes
    // to neighbouring counters.
    struct alignas(64) Counter : std::atomic<std::uint64_t> {};
    // Indexed directly by connection id, 0 to 101. It is declared before the server and so
    // destroyed after it, which keeps the callback's reference valid for as long as the server
    // exists.
    std::array<Counter, kConnections + 2> delivered{};
    ReliableUdpClient_OLD::Callbacks serverCallbacks;
    serverCallbacks.getReliableData = [&delivered](std::span<const std::uint8_t>, std::size_t, const ReliableUdpClient_OLD::ConnectionPtr& c) {
        const auto id = static_cast<std::size_t>(c->ConnectionId());
        // Relaxed order is enough: the sending loop needs the number alone, and no other data is
        // handed over with it.
        if (id < delivered.size()) delivered[id].fetch_add(1, std::memory_order_relaxed);
    };
    ReliableUdpClient_OLD::Options serverOptions;
    serverOptions.isServer = true;
    ReliableUdpClient_OLD server(serverCallbacks, serverOptions);
    server.SetCrypt(true);

    std::vector<std::unique_ptr<ReliableUdpClient_OLD>> clients;
    for (int i = 0; i < kConnections; ++i) {
        clients.push_back(std::make_unique<ReliableUdpClient_OLD>(ReliableUdpClient_OLD::Callbacks{}, ReliableUdpClient_OLD::Options{}));
        clients.back()->SetCrypt(true);
        clients.back()->ConnectTo(platform::UdpAddress::Loopback(server.Port()), {static_cast<std::uint8_t>(i)}, false);
    }
    std::vector<ReliableUdpClient_OLD::ConnectionPtr> connections;
    // Waits for each client in turn, so the timed loop starts with all of them connected and index
    // i means the same client in `connections` and `sent`.
    for (auto& client : clients) {
        while (client->Connections().empty()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
        connections.push_back(client->Connections()[0]);
    }

    const std::array<std::uint8_t, kMessageSize> message{};
    std::vector<std::uint64_t> sent(connections.size(), 0);
    auto total = [&delivered] {
        std::uint64_t sum = 0;
        for (auto& count : delivered) sum += count.load(std::memory_order_relaxed);
        return sum;
    };
    // These starting values are read once the connections exist and before the clock starts, which
    // leaves the traffic of connecting out of the result.
    const std::uint64_t deliveredBefore = total();
    const auto trafficBefore = server.GetTraffic();
    std::uint64_t clientBytesBefore = 0;
    for (auto& client : clients) clientBytesBefore += client->GetTraffic().bytesSent;

    const auto start = Clock::now();
    while (Clock::now() - start < kMeasureTime) {
        bool any = false;
        for (std::size_t i = 0; i < connections.size(); ++i) {
            const auto id = static_cast<std::size_t>(connections[i]->ConnectionId());
            // Tops the window up to ten: with 25 sent and 17 delivered, 8 are outstanding, so two
            // more go out. This relies on the client's connection having the same id as the
            // server's end of it, since the server counts under its own.
            while (sent[i] - delivered[id].load(std::memory_order_relaxed) < kInFlightPerConnection) {
                connections[i]->SendReliableData(message);
                ++sent[i];
                any = true;
            }
        }
        // Reached when a whole pass found each window full; sending can go on only after the
        // receive thread has counted more.
        if (!any) std::this_thread::yield();
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const std::uint64_t messages = total() - deliveredBefore;

    std::uint64_t clientBytes = 0;
    for (auto& client : clients) clientBytes += client->GetTraffic().bytesSent;
    // Both directions count, so whatever the server sends back is part of a message's cost. If the
    // clients sent 5,000,000 bytes more and the server 1,000,000 over 100,000 messages, the figure
    // is 60.
    const std::uint64_t wireBytes = (clientBytes - clientBytesBefore) + (server.GetTraffic().bytesSent - trafficBefore.bytesSent);
    for (auto& client : clients) client->Close();
    server.Close();
    return {static_cast<double>(messages) / seconds, messages ? static_cast<double>(wireBytes) / static_cast<double>(messages) : 0};
}

// The first call measures and later calls return the kept result, so the rate and the bytes per
// message describe one run and the three seconds are spent once.
TransportRun& TransportFigures() {
    static TransportRun run = [] {
        // Log lines are dropped during the run so that writing them does not slow it.
        platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
        auto measured = MeasureTransport();
        platform::SetLogSink({});
        return measured;
    }();
    return run;
}

// Drives both ENet hosts from this one thread, so each must be serviced regularly or the other
// gets no answers. Returns 0 when ENet or a host cannot be set up.
double MeasureEnet() {
    if (enet_initialize() != 0) return 0;
    ENetAddress address{};
    enet_address_set_host(&address, "127.0.0.1");
    // Port 0 lets the system choose a free port; the clients' target takes the chosen one from the
    // server host after its creation.
    address.port = 0;
    ENetHost* server = enet_host_create(&address, kConnections + 8, 1, 0, 0);
    ENetHost* client = enet_host_create(nullptr, kConnections + 8, 1, 0, 0);
    if (server == nullptr || client == nullptr) return 0;
    ENetAddress target{};
    enet_address_set_host(&target, "127.0.0.1");
    target.port = server->address.port;
    std::vector<ENetPeer*> peers;
    for (int i = 0; i < kConnections; ++i) {
        ENetPeer* peer = enet_host_connect(client, &target, 1, 0);
        peer->data = reinterpret_cast<void*>(static_cast<std::uintptr_t>(i));
        peers.push_back(peer);
    }
    std::vector<std::uint64_t> sent(kConnections, 0), received(kConnections, 0);
    int connected = 0;
    ENetEvent event;
    // Handles waiting events until none are left; the timeout of 0 means it does not block when a
    // host is idle.
    auto service = [&](ENetHost* host) {
        while (enet_host_service(host, &event, 0) > 0) {
            // A connection raises a connect event at both ends. Counting the client's alone
            // matters: with both, 50 connections would already look like 100.
            if (event.type == ENET_EVENT_TYPE_CONNECT && host == client) ++connected;
            if (event.type == ENET_EVENT_TYPE_CONNECT && host == server) event.peer->data = nullptr;
            if (event.type == ENET_EVENT_TYPE_RECEIVE) {
                std::uint32_t from = 0;
                // The sender's number travels in the message itself, so the count needs no link
                // from the server's peer to the client's.
                std::memcpy(&from, event.packet->data, sizeof from);
                if (from < received.size()) ++received[from];
                enet_packet_destroy(event.packet);
            }
        }
    };
    const auto connectStart = Clock::now();
    while (connected < kConnections && Clock::now() - connectStart < std::chrono::seconds(10)) {
        service(client);
        service(server);
    }
    std::uint64_t messages = 0;
    std::array<std::uint8_t, kMessageSize> message{};
    const auto start = Clock::now();
    while (Clock::now() - start < kMeasureTime) {
        for (int i = 0; i < kConnections; ++i) {
            while (sent[i] - received[i] < kInFlightPerConnection) {
                const std::uint32_t from = static_cast<std::uint32_t>(i);
                std::memcpy(message.data(), &from, sizeof from);
                // ENet copies the bytes into the packet, so the one message buffer can be refilled
                // for the next send at once.
                enet_peer_send(peers[i], 0, enet_packet_create(message.data(), message.size(), ENET_PACKET_FLAG_RELIABLE));
                ++sent[i];
            }
        }
        // Sends the queued packets now, so that the server can receive them in this same pass.
        enet_host_flush(client);
        service(server);
        service(client);
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    for (auto count : received) messages += count;
    enet_host_destroy(client);
    enet_host_destroy(server);
    enet_deinitialize();
    return static_cast<double>(messages) / seconds;
}

}  // namespace

VANTREL_FIGURE(transport_msgs_per_s) { return TransportFigures().messagesPerSecond; }

VANTREL_FIGURE(enet_msgs_per_s) { return MeasureEnet(); }

VANTREL_FIGURE(transport_bytes_per_msg) { return TransportFigures().bytesPerMessage; }
