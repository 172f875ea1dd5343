#pragma once
/// `ServerHost`: the roles of one server process in one world: the lobby (its session on port
/// 20021, the session templates, the room pool with its rooms on ports of a range) and the cloud
/// records on the request transport (`CloudService`). Every session gets the framework's clock and hands its
/// callbacks to the framework's main-thread dispatcher. Main thread.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/ref.h"
#include "engine/scene/world.h"
#include "net/transport/net_clock.h"
#include "net/transport/request_transport.h"
#include "platform/net/udp_address.h"
#include "server/cloud/cloud_service.h"
#include "server/lobby/lobby_session.h"
#include "server/rooms/player_count_log.h"
#include "server/rooms/room_pool.h"
#include "server/rooms/room_processes.h"

namespace vantrel::server {

class ServerHost {
public:
    struct Options {
        bool lobby = true;
        bool rooms = true;
        bool cloud = true;
        std::optional<platform::UdpAddress> bindAddress;  ///< loopback when absent
        std::uint16_t lobbyPort = 20021;
        std::uint16_t firstRoomPort = 20100;
        std::uint16_t lastRoomPort = 20199;
        std::uint16_t cloudPort = 42992;
        /// Where the player-count statistics go; none when empty.
        std::string dataDir;
        const MyFramework::Network::NetClock* clock = nullptr;
        std::size_t maxConnectionsPerAddress = LobbySession::kMaxConnectionsPerAddress;
        /// A room process: the channel to its lobby (rooms role alone), or -1.
        int roomChannel = -1;
        /// Another lobby address ("a.b.c.d") that clients add to their search and store in `extraSlot`; none when empty.
        std::string extraAddress;
        std::int32_t extraSlot = 0;
        /// The players' record; none: everyone is accepted and nobody is a moderator.
        ::server::ServerStore* store = nullptr;
        /// The most bots each room keeps.
        std::int32_t roomBots = multiplayer::BotsPool::kMaxBot;
    };

    /// Starts the chosen roles; throws `std::runtime_error` with one line when a port cannot be bound.
    ServerHost(engine::World& world, const Options& options);
    ~ServerHost();
    ServerHost(const ServerHost&) = delete;
    ServerHost& operator=(const ServerHost&) = delete;

    LobbySession* Lobby() const { return lobby_.TryGet(); }
    RoomPool* Pool() const { return pool_.TryGet(); }
    std::uint16_t LobbyPort() const;
    std::uint16_t CloudPort() const;

private:
    /// The room pool on `object` over the options' room ports, kept as this host's; its controller
    /// runs when `active`.
    RoomPool& AddRoomPool(engine::Object& object, const Options& options, bool active);

    engine::Ref<LobbySession> lobby_;
    engine::Ref<RoomPool> pool_;
    std::unique_ptr<MyFramework::Network::ReliableUdpClient> cloud_;
    std::unique_ptr<CloudService> cloudService_;  // outlives nothing: dropped after the transport closes
};

}  // namespace vantrel::server
