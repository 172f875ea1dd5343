/*
 * Builds a server process from its options and takes it down again. The constructor puts a room
 * pool and a lobby session on one world object, wires room changes from the pool to the session,
 * and then binds the lobby port; without the lobby role it can build a pool driven over a channel
 * instead. The cloud transport is set up independently of both. Components are reached through
 * references that can go empty, while the cloud transport and its service belong to the host. Two
 * static hooks of other classes point at what this host set up, and the destructor clears them.
 */
#include "server/lobby/server_host.h"

#include "multiplayer/match/bots_multiplayer_bot.h"

#include <chrono>
#include <stdexcept>

#include "engine/scene/object.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/session_templates.h"
#include "platform/log/log_sink.h"

namespace vantrel::server {

// `active` switches just the controller that opens and closes rooms by itself: an inactive pool
// still opens rooms on request and still drops rooms whose session has ended.
RoomPool& ServerHost::AddRoomPool(engine::Object& object, const Options& options, bool active) {
    auto& pool = object.AddComponent<RoomPool>();
    RoomPool::Options poolOptions;
    poolOptions.firstPort = options.firstRoomPort;
    poolOptions.lastPort = options.lastRoomPort;
    poolOptions.bindAddress = options.bindAddress;
    poolOptions.clock = options.clock;
    poolOptions.store = options.store;
    poolOptions.roomBots = options.roomBots;
    pool.Configure(poolOptions);
    pool.active = active;
    pool_ = engine::Ref<RoomPool>(&pool);
    return pool;
}

ServerHost::ServerHost(engine::World& world, const Options& options) {
    if (options.lobby) {
        engine::Object& object = world.CreateObject("Lobby");
        RoomPool& pool = AddRoomPool(object, options, options.rooms);

        auto& lobby = object.AddComponent<LobbySession>();
        lobby.networkObjects = multiplayer::LobbySessionTemplates(world);
        lobby.SetBindAddress(options.bindAddress);
        lobby.SetClock(options.clock);
        lobby.SetStore(options.store);
        lobby.SetRoomPool(&pool);
        if (options.store != nullptr && !options.dataDir.empty()) lobby.EnableParties({options.dataDir});
        if (options.store != nullptr) {
            // The bots of the "Peace Room" are copies of the parties' creatures.
            ::server::ServerStore* store = options.store;
            // The callback is static and outlives this block, so it captures the store pointer by
            // value; the store has to live until the destructor clears the callback.
            multiplayer::MultiplayerBot::partyCreatures = [store] { return PartyCreatureRecords(*store); };
        }
        lobby.SetMaxConnectionsPerAddress(options.maxConnectionsPerAddress);
        if (!options.extraAddress.empty()) lobby.SetExtraAddress(options.extraAddress, options.extraSlot);
        lobby_ = engine::Ref<LobbySession>(&lobby);
        // Set before the port opens, so a room change has a listener from the first client on. The
        // session is looked up at each change, because the pool may still report rooms when the
        // session is gone.
        pool.SetAnnounce([this](const multiplayer::Room& room) {
            if (auto* session = lobby_.TryGet()) session->Announce(room);
        });
        multiplayer::LobbyManager::service = &lobby;
        lobby.StartConnect(options.lobbyPort);
        // A failed bind shows in `IsConnect`, and the exception turns it into the one-line message
        // promised to the caller.
        if (!lobby.IsConnect()) throw std::runtime_error("port " + std::to_string(options.lobbyPort) + " cannot be bound");

        if (!options.dataDir.empty()) {
            auto& counts = object.AddComponent<PlayerCountLog>();
            counts.Configure(
                options.dataDir,
                [this] {
                    PlayerCountLog::Counts now;
                    auto* session = lobby_.TryGet();
                    auto* rooms = pool_.TryGet();
                    now.lobbyClients = session ? static_cast<int>(session->LobbyClients()) : 0;
                    if (rooms) {
                        // The guard covers the read of the list and ends with this block;
                        // `PlayerCount` below takes the same lock itself.
                        std::lock_guard guard(rooms->objectToLock);
                        now.rooms = static_cast<int>(rooms->rooms.size());
                    }
                    now.players = rooms ? rooms->PlayerCount() : 0;
                    return now;
                },
                options.clock);
        }
    }
    // Without the lobby role a pool is built just when a channel is given: with `roomChannel` at
    // -1 this process has no pool at all.
    if (!options.lobby && options.rooms && options.roomChannel >= 0) {
        // A room process: rooms the lobby asks for, each change told back to it.
        engine::Object& object = world.CreateObject("Rooms");
        RoomPool& pool = AddRoomPool(object, options, false);
        auto& link = object.AddComponent<RoomProcessLink>();
        link.Configure(options.roomChannel, pool);
        pool.SetAnnounce([&link](const multiplayer::Room& room) { link.Tell(room); });
    }
    if (options.cloud) {
        MyFramework::Network::ReliableUdpClient::Options cloudOptions;
        cloudOptions.isServer = true;
        cloudOptions.port = options.cloudPort;
        cloudOptions.bindAddress = options.bindAddress;
        cloudOptions.clock = options.clock;
        try {
            cloud_ = std::make_unique<MyFramework::Network::ReliableUdpClient>(cloudOptions);
        } catch (const std::exception&) {
            throw std::runtime_error("port " + std::to_string(options.cloudPort) + " cannot be bound");
        }
        if (options.store) {
            cloudService_ = std::make_unique<CloudService>(*cloud_, *options.store, options.clock, CloudService::DefaultLimits());
            // The callback keeps a bare pointer to the service, which is why the destructor closes
            // the transport before it drops the service.
            cloud_->SetGetWithoutConnectionReliableDataCallback(
                [service = cloudService_.get()](
                    std::span<const std::uint8_t> payload, const MyFramework::Network::ReliableUdpClient::Address& sender,
                    const MyFramework::Network::ReliableUdpClient::ConnectionPtr&) { service->Handle(payload, sender); });
        } else {
            platform::LogWarning("cloud", "no store: cloud requests are refused");
            cloud_->SetGetWithoutConnectionReliableDataCallback(
                [](std::span<const std::uint8_t>, const MyFramework::Network::ReliableUdpClient::Address&,
                   const MyFramework::Network::ReliableUdpClient::ConnectionPtr&) { throw std::runtime_error("no store"); });
        }
        // Started after either branch has set its callback, so no request arrives before there is
        // a handler.
        cloud_->Start();
    }
}

ServerHost::~ServerHost() {
    if (cloud_) cloud_->Close();
    cloudService_.reset();
    multiplayer::MultiplayerBot::partyCreatures = nullptr;
    if (auto* lobby = lobby_.TryGet()) {
        // The hook is cleared only while it still names this host's session, so a session that
        // another host has put there since stays in place.
        if (multiplayer::LobbyManager::service == lobby) multiplayer::LobbyManager::service = nullptr;
        lobby->TurnOffNetwork();
    }
}

std::uint16_t ServerHost::LobbyPort() const {
    auto* lobby = lobby_.TryGet();
    return lobby ? lobby->Port() : 0;
}

std::uint16_t ServerHost::CloudPort() const { return cloud_ ? cloud_->Port() : 0; }

}  // namespace vantrel::server
