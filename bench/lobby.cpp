// lobby_clients_per_s: a lobby server in this process, on its own main thread at the server's
// frame rate, that lists 50 open rooms, and client threads that each connect (user id and
// secret), wait until the messages that make their lobby object and chat have come and the
// 50-room list among them, and disconnect, over and over for a fixed stretch.
#include "figures.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/room.h"
#include "net/transport/session_connection.h"
#include "net/transport/session_transport.h"
#include "platform/log/log_sink.h"
#include "server/lobby/server_host.h"

namespace {

using namespace MyFramework::Network;
using Clock = std::chrono::steady_clock;

constexpr int kClientThreads = 24;
constexpr auto kMeasureTime = std::chrono::seconds(4);
constexpr int kListedRooms = 50;

/// The rooms the lobby lists: every band and kind, some filling, some playing.
std::vector<vantrel::multiplayer::Room> ListedRooms() {
    using vantrel::multiplayer::Room;
    using RoomData = vantrel::multiplayer::NetworkConstants::RoomData;
    std::vector<Room> rooms;
    for (int i = 0; i < kListedRooms; ++i) {
        const auto band = static_cast<std::uint8_t>((i % 10) * 10);
        Room room;
        room.port = static_cast<std::uint16_t>(20100 + i);
        room.roomData = RoomData(band, static_cast<std::uint8_t>(band + 9), RoomData::RoomType::Simple, i % 3 == 0, false);
        room.roomData.id = static_cast<std::uint8_t>(i + 1);
        room.count = static_cast<std::uint8_t>(i % 20);
        room.state = i % 4 == 0 ? Room::RoomState::GameStart : Room::RoomState::WaitPlayers;
        rooms.push_back(room);
    }
    return rooms;
}

/// Connects once, waits for the two creations and the room list, disconnects; true when they came.
bool OneVisit(std::uint16_t port, int thread, int visit, const std::vector<std::uint8_t>& roomList) {
    std::mutex lock;
    std::condition_variable arrived;
    bool made = false;
    bool listed = false;
    ReliableUdpClient_OLD::Callbacks callbacks;
    callbacks.getReliableData = [&](std::span<const std::uint8_t> data, std::size_t offset,
                                    const ReliableUdpClient_OLD::ConnectionPtr&) {
        const auto body = data.subspan(std::min(offset, data.size()));
        // The room list travels whole with the lobby object's creation.
        const bool hasList = std::search(body.begin(), body.end(), roomList.begin(), roomList.end()) != body.end();
        // Both creation records: [int16 id][255][template][int16 owner], the chat's template 1.
        bool hasChat = false;
        for (std::size_t i = 0; i + 3 < body.size(); ++i) hasChat = hasChat || (body[i] == 255 && body[i + 1] == 1);
        if (!hasList && !hasChat) return;
        std::lock_guard guard(lock);
        listed = listed || hasList;
        made = made || hasChat;
        arrived.notify_all();
    };
    ReliableUdpClient_OLD::Options options;
    ReliableUdpClient_OLD client(callbacks, options);
    client.SetCrypt(true);
    vantrel::multiplayer::ConnectData data;
    data.userId = {'b', static_cast<std::uint8_t>(thread), static_cast<std::uint8_t>(visit),
                   static_cast<std::uint8_t>(visit >> 8)};
    client.ConnectTo(platform::UdpAddress::Loopback(port), data.ToBytes(), false);
    std::unique_lock guard(lock);
    const bool ok = arrived.wait_for(guard, std::chrono::seconds(5), [&] { return made && listed; });
    guard.unlock();
    client.Close();
    return ok;
}

}  // namespace

VANTREL_FIGURE(lobby_clients_per_s) {
    platform::SetLogSink([](platform::LogLevel, std::string_view, std::string_view) {});
    std::atomic<bool> stop{false};
    std::atomic<std::uint16_t> port{0};
    std::thread serverThread([&] {
        engine::SteadyClock clock;
        engine::Runtime runtime(clock);
        runtime.Time().SetFrameCap(1.0 / runtime.Time().FixedStep());
        vantrel::server::ServerHost::Options host;
        host.rooms = false;
        host.cloud = false;
        host.lobbyPort = 0;
        host.maxConnectionsPerAddress = kClientThreads * 2;
        vantrel::server::ServerHost server(runtime.GetWorld(), host);
        {
            std::lock_guard guard(server.Pool()->objectToLock);
            server.Pool()->rooms = ListedRooms();
        }
        port = server.LobbyPort();
        runtime.RunUntilStopped(stop);
    });
    while (port == 0) std::this_thread::sleep_for(std::chrono::milliseconds(5));
    const auto roomList = vantrel::multiplayer::RoomListPackage(ListedRooms());

    std::atomic<std::uint64_t> visits{0};
    const auto start = Clock::now();
    std::vector<std::thread> clients;
    for (int t = 0; t < kClientThreads; ++t) {
        clients.emplace_back([&, t] {
            for (int visit = 0; Clock::now() - start < kMeasureTime; ++visit) {
                if (OneVisit(port, t, visit, roomList)) ++visits;
            }
        });
    }
    for (auto& client : clients) client.join();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    stop = true;
    serverThread.join();
    platform::SetLogSink({});
    return static_cast<double>(visits.load()) / seconds;
}
