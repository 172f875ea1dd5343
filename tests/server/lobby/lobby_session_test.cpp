#include "server/lobby/lobby_session.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/session_templates.h"
#include "net/session/client.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_pool.h"
#include "server/store/server_store.h"
#include "storage/saves/account_ledger.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using MyFramework::Network::Client;

multiplayer::ConnectData Player(std::uint8_t who, std::uint8_t secret) {
    multiplayer::ConnectData data;
    data.userId = {'u', who};
    data.secret.fill(secret);
    return data;
}

// A lobby server and the game's own client sessions in one world on a manual frame clock.
class Lobby {
public:
    Lobby() {
        runtime.Time().SetFrameCap(60.0);
        auto& object = world().CreateObject("Lobby");
        pool = &object.AddComponent<RoomPool>();
        pool->active = false;
        pool->SetRoomHost(
            [this](const RoomPool::RoomData& data) {
                RoomPool::Room room;
                room.port = nextPort++;
                room.roomData = data;
                room.state = RoomPool::Room::RoomState::WaitPlayers;
                pool->rooms.push_back(room);
                lobby->Announce(room);
                return true;
            },
            [](RoomPool::Room&) {});
        lobby = &object.AddComponent<LobbySession>();
        lobby->networkObjects = multiplayer::LobbySessionTemplates(world());
        lobby->SetRoomPool(pool);
        std::string error;
        store = ::server::OpenServerStore((std::filesystem::path(data.Path()) / "server.db").string(), error);
        EXPECT_TRUE(store) << error;
        lobby->SetStore(store.get());
        pool->SetAnnounce([this](const RoomPool::Room& room) { lobby->Announce(room); });
        LobbyManager::service = lobby;
        lobby->StartConnect(0);
    }
    ~Lobby() {
        LobbyManager::service = nullptr;
        world().DestroyAll();
    }

    engine::World& world() { return runtime.GetWorld(); }

    Client* Connect(const multiplayer::ConnectData& data) {
        auto& object = world().CreateObject("Client");
        auto* client = &object.AddComponent<Client>();
        client->networkObjects = multiplayer::LobbySessionTemplates(world());
        const auto bytes = data.ToBytes();
        client->SetConnectDataSource([bytes] { return bytes; });
        client->SetDisconnectCallback([this](std::uint8_t t1, std::uint8_t t2) { ended.push_back({t1, t2}); });
        client->StartConnect("127.0.0.1", lobby->Port());
        return client;
    }

    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    engine::ManualClock clock;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> ended;
    engine::Runtime runtime{clock};
    RoomPool* pool = nullptr;
    LobbySession* lobby = nullptr;
    std::uint16_t nextPort = 30000;
    test_support::ScratchDir data;
    std::unique_ptr<::server::ServerStore> store;
};

TEST(LobbySession, AnIdRegistersWithItsFirstSecretAndIsRefusedWithoutIt) {
    Lobby lobby;
    lobby.Connect(Player(1, 7));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr && NetworkChat::networkChat != nullptr; }));
    EXPECT_EQ(lobby.lobby->LobbyClients(), 1u);

    lobby.Connect(Player(1, 8));
    ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.ended.empty(); }));
    EXPECT_EQ(lobby.ended[0], (std::pair<std::uint8_t, std::uint8_t>{6, 1}));
    EXPECT_EQ(lobby.lobby->LobbyClients(), 1u);
    const auto secret = std::vector<std::uint8_t>(32, 7);
    EXPECT_EQ(lobby.store->CheckIdentity(Player(1, 7).userId, secret, 1), ::server::IdentityVerdict::Accepted)
        << "the refusal changed nothing";

    Client* again = lobby.Connect(Player(1, 7));
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.lobby->LobbyClients() == 2u && again->id != 99; }));
}

// Every replacing call of the lobby object would make the client drop the older ones of the
// same frame: five rooms opened in one frame must all reach the client's list.
TEST(LobbySession, EveryRoomOpenedInOneFrameReachesTheClientsList) {
    Lobby lobby;
    lobby.Connect(Player(2, 1));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(lobby.pool->NewRoom(multiplayer::RoomTemplates()[3]));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager->rooms.size() == 5; }));
    std::set<std::uint8_t> numbers;
    for (const auto& room : LobbyManager::lobbyManager->rooms) numbers.insert(room.roomData.id);
    EXPECT_EQ(numbers.size(), 5u);

    lobby.pool->DeleteRoomData(lobby.pool->rooms.front().port);
    EXPECT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager->rooms.size() == 4; }))
        << "an ended room leaves the list";
}

TEST(LobbySession, TheServersRecordAnswersWhatAClientSaysOfItself) {
    Lobby lobby;
    const auto player = Player(3, 2);
    LobbyManager::localUserId = player.userId;
    lobby.Connect(player);
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    LobbyManager::moderatorOnLocal = true;
    LobbyManager::premOnLocal = true;
    const std::vector<std::uint8_t> ledger = MainData().ToBytes();
    LobbyManager::lobbyManager->SendFunction(LobbyManager::kPlayerData, MyFramework::Network::SendFunctionType::Send,
                                             {ledger, std::int32_t{0}, true, true, player.userId});
    ASSERT_TRUE(lobby.FramesUntil([&] { return !LobbyManager::moderatorOnLocal; }));
    EXPECT_FALSE(LobbyManager::premOnLocal);

    std::vector<std::string> refusals;
    // Not a moderator on record: the server's record says so, whatever the client claimed.
    platform::SetLogSink([&refusals](platform::LogLevel, std::string_view, std::string_view message) {
        if (message.find("refused ModerationBan") != std::string_view::npos) refusals.emplace_back(message);
    });
    LobbyManager::lobbyManager->SendFunction(
        LobbyManager::kModerationBan, MyFramework::Network::SendFunctionType::Send,
        {std::uint8_t{2}, std::int32_t{30}, std::vector<std::uint8_t>{'u', 9}, std::string("x")});
    const bool refused = lobby.FramesUntil([&] { return !refusals.empty(); });
    platform::SetLogSink({});
    EXPECT_TRUE(refused) << "a moderator call from a player not on record as moderator is refused";
    LobbyManager::localUserId.clear();
}

TEST(LobbySession, ABannedPlayerIsToldTheDaysLeftAndAModeratorOnRecordMayBan) {
    Lobby lobby;
    const auto banned = Player(4, 3);
    const auto moderator = Player(5, 4);
    const auto now =
        std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
    ASSERT_EQ(lobby.store->CheckIdentity(banned.userId, banned.secret, now), ::server::IdentityVerdict::Registered);
    ::server::Sanction ban;
    ban.userId = banned.userId;
    ban.kind = ::server::SanctionKind::Ban;
    ban.until = now + 3 * 86400 - 60;
    ASSERT_TRUE(lobby.store->SetSanction(ban));
    lobby.Connect(banned);
    ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.ended.empty(); }));
    EXPECT_EQ(lobby.ended[0], (std::pair<std::uint8_t, std::uint8_t>{14, 3}));

    ASSERT_EQ(lobby.store->CheckIdentity(moderator.userId, moderator.secret, now), ::server::IdentityVerdict::Registered);
    ASSERT_TRUE(lobby.store->SetFlags(moderator.userId, ::server::kModerator));
    LobbyManager::localUserId = moderator.userId;
    lobby.Connect(moderator);
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    std::vector<std::string> refusals;
    platform::SetLogSink([&refusals](platform::LogLevel, std::string_view, std::string_view message) {
        if (message.find("refused ModerationBan") != std::string_view::npos) refusals.emplace_back(message);
    });
    LobbyManager::lobbyManager->SendFunction(
        LobbyManager::kModerationBan, MyFramework::Network::SendFunctionType::Send,
        {std::uint8_t{2}, std::int32_t{30}, std::vector<std::uint8_t>{'u', 9}, std::string("x")});
    lobby.FramesUntil([] { return false; }, 200);
    platform::SetLogSink({});
    EXPECT_TRUE(refusals.empty()) << "a moderator on record passes the rights check";
    LobbyManager::localUserId.clear();
}

}  // namespace
}  // namespace vantrel::server
