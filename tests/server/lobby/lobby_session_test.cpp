#include "server/lobby/lobby_session.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <set>
#include <thread>

#include "content/scenes/moderator_console.h"
#include "content/ui/widget_builders.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/text/byte_converter.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "multiplayer/lobby/session_templates.h"
#include "net/session/client.h"
#include "platform/log/log_sink.h"
#include "server/rooms/room_pool.h"
#include "server/store/server_store.h"
#include "storage/saves/account_ledger.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

using multiplayer::LobbyManager;
using multiplayer::NetworkChat;
using MyFramework::Network::Client;

// Makes a player from two numbers: the id is the two bytes 'u' and `who`, and the secret is one
// byte repeated. The same `who` with another `secret` is therefore the same player with a wrong
// secret, as Player(1, 8) is to Player(1, 7).
multiplayer::ConnectData Player(std::uint8_t who, std::uint8_t secret) {
    multiplayer::ConnectData data;
    data.userId = {'u', who};
    data.secret.fill(secret);
    return data;
}

// Wall-clock time in whole seconds since the epoch. The store's calls take their time from here
// and not from the manual clock of the frames, so bans and mutes run in real time.
std::int64_t Now() {
    return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

/// `who` registered on the store by a first visit and marked a moderator there.
testing::AssertionResult ModeratorOnRecord(::server::ServerStore& store, const multiplayer::ConnectData& who) {
    // Only an id the store has not seen gives Registered; a player who connected earlier would
    // fail here. Call this before that player's client connects.
    if (store.CheckIdentity(who.userId, who.secret, Now()) != ::server::IdentityVerdict::Registered)
        return testing::AssertionFailure() << "the first visit does not register";
    if (!store.SetFlags(who.userId, ::server::kModerator)) return testing::AssertionFailure() << "the flags are not stored";
    return testing::AssertionSuccess();
}

// A lobby server and the game's own client sessions in one world on a manual frame clock.
class Lobby {
public:
    // The order matters: pool, then session, then store, and only then StartConnect, so the server
    // is complete before a client can reach it. The store is checked with EXPECT because a fatal
    // ASSERT cannot be used in a constructor.
    Lobby() {
        runtime.Time().SetFrameCap(60.0);
        auto& object = world().CreateObject("Lobby");
        pool = &object.AddComponent<RoomPool>();
        pool->active = false;
        // The host starts no game server. It records a room on the next port in the WaitPlayers
        // state and announces it at once, so NewRoom has its whole effect within the calling
        // frame. The lambda reads `lobby` when it runs, and that pointer is set only further down,
        // so no room may be opened before then.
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
        // New rooms are announced by the host above; this hook carries the pool's later changes,
        // such as a new player count, to the lobby.
        pool->SetAnnounce([this](const RoomPool::Room& room) { lobby->Announce(room); });
        // The pointer is static, so only one `Lobby` may live at a time: a second would take it
        // over, and the first to go would clear it for both.
        LobbyManager::service = lobby;
        // Port 0 leaves the choice of a free port to the system; clients ask Port() for the real
        // one.
        lobby->StartConnect(0);
    }
    // The objects are destroyed here, in the body, while the store, the pool pointer and `ended`
    // still exist. Left to the members' own order, the store would go before the runtime, and the
    // session would still hold a pointer to it.
    ~Lobby() {
        LobbyManager::service = nullptr;
        world().DestroyAll();
    }

    engine::World& world() { return runtime.GetWorld(); }

    // Starts a connection and returns at once; the caller must run frames before the client has
    // any lobby objects. The client belongs to an object of the world, so the pointer is good only
    // while that object lives.
    Client* Connect(const multiplayer::ConnectData& data) {
        auto& object = world().CreateObject("Client");
        auto* client = &object.AddComponent<Client>();
        client->networkObjects = multiplayer::LobbySessionTemplates(world());
        const auto bytes = data.ToBytes();
        // The lambda keeps its own copy of the bytes, so `data` may be a temporary such as
        // Player(1, 7).
        client->SetConnectDataSource([bytes] { return bytes; });
        // All clients write to the same list, and an entry does not say whose connection ended.
        // Tests that read `ended[0]` rely on a single client having left.
        client->SetDisconnectCallback([this](std::uint8_t t1, std::uint8_t t2) { ended.push_back({t1, t2}); });
        client->StartConnect("127.0.0.1", lobby->Port());
        return client;
    }

    // Tests the condition before each frame and once more after the last, so a condition already
    // true costs no frame. The short real sleep gives the sockets time to deliver; 3000 frames
    // allow at least 1.5 s. A condition that is always false turns this into "run exactly `limit`
    // frames", which the tests use to show that something does not happen.
    bool FramesUntil(const std::function<bool()>& done, int limit = 3000) {
        for (int i = 0; i < limit; ++i) {
            if (done()) return true;
            runtime.RunFrame();
            std::this_thread::sleep_for(std::chrono::microseconds(500));
        }
        return done();
    }

    // Members die in reverse order: the runtime goes before the clock it refers to and before
    // `ended`, which the clients' callbacks write to. The store, declared last, closes before the
    // scratch directory that holds its database goes.
    engine::ManualClock clock;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> ended;
    engine::Runtime runtime{clock};
    RoomPool* pool = nullptr;
    LobbySession* lobby = nullptr;
    std::uint16_t nextPort = 30000;
    test_support::ScratchDir data;
    std::unique_ptr<::server::ServerStore> store;
};

// The first visit binds the id to its secret. A second client with the same id and another secret
// is cut off and does not count as a lobby client.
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
    // Accepted, and not Registered, shows that the id is still on record with the first secret.
    EXPECT_EQ(lobby.store->CheckIdentity(Player(1, 7).userId, secret, 1), ::server::IdentityVerdict::Accepted)
        << "the refusal changed nothing";

    // The first client is still connected, so the count rises to 2: one id with the right secret
    // may hold two sessions.
    Client* again = lobby.Connect(Player(1, 7));
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.lobby->LobbyClients() == 2u && again->id != 99; }));
}

// Every replacing call of the lobby object would make the client drop the older ones of the
// same frame: five rooms opened in one frame must all reach the client's list.
TEST(LobbySession, EveryRoomOpenedInOneFrameReachesTheClientsList) {
    Lobby lobby;
    lobby.Connect(Player(2, 1));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    // All five rooms come from the same template and no frame runs between them, so they differ
    // only in what the pool and the host give them. The set below shows that each got its own id.
    for (int i = 0; i < 5; ++i) ASSERT_TRUE(lobby.pool->NewRoom(multiplayer::RoomTemplates()[3]));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager->rooms.size() == 5; }));
    std::set<std::uint8_t> numbers;
    for (const auto& room : LobbyManager::lobbyManager->rooms) numbers.insert(room.roomData.id);
    EXPECT_EQ(numbers.size(), 5u);

    lobby.pool->DeleteRoomData(lobby.pool->rooms.front().port);
    EXPECT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager->rooms.size() == 4; }))
        << "an ended room leaves the list";
}

// Forty room changes in one frame: the client's queue keeps the newest record of each room,
// one record leaves it a frame, and the client's list ends with every room's newest state.
TEST(LobbySession, ManyRoomChangesInOneFrameReachAClientOneAFrameNewestPerRoom) {
    Lobby lobby;
    lobby.Connect(Player(3, 1));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    std::int16_t client = -1;
    // These are the server's own objects. The one with a connection stands for the client, and its
    // `userId` is the short number that QueuedRooms takes, not the byte id of the player.
    for (auto* object : lobby.lobby->Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object); manager && manager->connection) client = manager->userId;
    }
    constexpr std::uint8_t kRooms = 10;
    for (int i = 0; i < kRooms; ++i) ASSERT_TRUE(lobby.pool->NewRoom(multiplayer::RoomTemplates()[3]));
    // Ten openings and three counts for each room make the forty changes. The loop walks a copy of
    // the list, so it does not depend on what SetCount does to the pool's own.
    for (std::uint8_t count = 1; count <= 3; ++count) {
        for (const auto& room : std::vector(lobby.pool->rooms)) lobby.pool->SetCount(room.port, count);
    }
    // Read before any frame has run, so nothing has left the queue yet.
    EXPECT_EQ(lobby.lobby->QueuedRooms(client), kRooms) << "forty changes, one record of each room waits";
    std::size_t queued = lobby.lobby->QueuedRooms(client);
    std::size_t mostAFrame = 0;
    const bool arrived = lobby.FramesUntil([&] {
        const std::size_t now = lobby.lobby->QueuedRooms(client);
        // The condition is tested once per frame, so the difference is what left in that frame: 10
        // to 9 gives 1. The first test compares 10 with 10 and gives 0. The subtraction is
        // unsigned, so a queue that grew would wrap to a huge number and fail the check below.
        mostAFrame = std::max(mostAFrame, queued - now);
        queued = now;
        const auto& rooms = LobbyManager::lobbyManager->rooms;
        return rooms.size() == kRooms && std::ranges::all_of(rooms, [](const auto& room) { return room.count == 3; });
    });
    EXPECT_TRUE(arrived) << "every room arrives with its newest count";
    EXPECT_EQ(mostAFrame, 1u) << "one room record a frame";
}

// A newer record replaces the waiting one of the same room, but an end must stay in the queue, or
// the client would miss that the old room closed.
TEST(LobbySession, ARoomsEndWaitingIsNotReplacedByANewRoomOnItsPort) {
    Lobby lobby;
    lobby.Connect(Player(3, 1));
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    std::int16_t client = -1;
    for (auto* object : lobby.lobby->Objects()) {
        if (auto* manager = dynamic_cast<LobbyManager*>(object); manager && manager->connection) client = manager->userId;
    }
    multiplayer::Room room;
    room.port = 20150;
    room.roomData = multiplayer::RoomTemplates()[3];
    // The queue goes from the waiting room, to its end in the same place, to the end followed by a
    // new waiting room: two records from three announcements on port 20150.
    for (auto state : {multiplayer::Room::RoomState::WaitPlayers, multiplayer::Room::RoomState::GameDestroy,
                       multiplayer::Room::RoomState::WaitPlayers}) {
        room.state = state;
        lobby.lobby->Announce(room);
    }
    EXPECT_EQ(lobby.lobby->QueuedRooms(client), 2u) << "the old room's end, then the new room on its port";
}

TEST(LobbySession, TheServersRecordAnswersWhatAClientSaysOfItself) {
    Lobby lobby;
    const auto player = Player(3, 2);
    LobbyManager::localUserId = player.userId;
    lobby.Connect(player);
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::lobbyManager != nullptr; }));
    // Both flags are forced to true on the client first, so their fall to false can come only from
    // the server's answer.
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
    // The call is sent raw and not through Moderate, so the server's own check is what is tested.
    // The refusal is read from the server's log.
    LobbyManager::lobbyManager->SendFunction(
        LobbyManager::kModerationBan, MyFramework::Network::SendFunctionType::Send,
        {std::uint8_t{2}, std::int32_t{30}, std::vector<std::uint8_t>{'u', 9}, std::string("x")});
    const bool refused = lobby.FramesUntil([&] { return !refusals.empty(); });
    // The sink refers to the local `refusals`, so it is taken away before that vector goes; the
    // result is kept in a bool and checked after.
    platform::SetLogSink({});
    EXPECT_TRUE(refused) << "a moderator call from a player not on record as moderator is refused";
    LobbyManager::localUserId.clear();
}

TEST(LobbySession, ABannedPlayerIsToldTheDaysLeftAndAModeratorOnRecordMayBan) {
    Lobby lobby;
    const auto banned = Player(4, 3);
    const auto moderator = Player(5, 4);
    const auto now = Now();
    ASSERT_EQ(lobby.store->CheckIdentity(banned.userId, banned.secret, now), ::server::IdentityVerdict::Registered);
    ::server::Sanction ban;
    ban.userId = banned.userId;
    ban.kind = ::server::SanctionKind::Ban;
    // One minute short of three days, 259140 s, must be told as 3 days: a part of a day counts as
    // a whole one. Rounding down would give 2.
    ban.until = now + 3 * 86400 - 60;
    ASSERT_TRUE(lobby.store->SetSanction(ban));
    lobby.Connect(banned);
    ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.ended.empty(); }));
    EXPECT_EQ(lobby.ended[0], (std::pair<std::uint8_t, std::uint8_t>{14, 3}));

    ASSERT_TRUE(ModeratorOnRecord(*lobby.store, moderator));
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
    // Nothing signals that a call was let through, so a fixed 200 frames give a refusal the time
    // to show up.
    lobby.FramesUntil([] { return false; }, 200);
    platform::SetLogSink({});
    EXPECT_TRUE(refusals.empty()) << "a moderator on record passes the rights check";
    LobbyManager::localUserId.clear();
}

// Finds a client's own object of a type, or null while it has not arrived. The static pointers
// hold one object for the whole process, so tests with several clients must ask each client.
template <typename T>
T* ObjectOf(Client* client) {
    for (auto* object : client->Objects()) {
        if (auto* found = dynamic_cast<T*>(object)) return found;
    }
    return nullptr;
}

/// The moderator and the target in the lobby, the moderator (on record, and the game's own
/// player) muting the target for `days`: the moderator's lobby object and the target's client
/// once the mute is on record, or nulls when it does not come.
struct Muted {
    LobbyManager* manager = nullptr;
    Client* target = nullptr;
};
// Returns empty pointers on failure, since ASSERT cannot be used in a function that returns a
// value; the caller checks `manager`. The moderator is put on record before connecting, while the
// target is registered by its own connection. `localUserId` stays set to the moderator, and the
// caller clears it.
Muted MuteInTheLobby(Lobby& lobby, const multiplayer::ConnectData& moderator, const multiplayer::ConnectData& target,
                     std::int32_t days) {
    if (!ModeratorOnRecord(*lobby.store, moderator)) return {};
    LobbyManager::localUserId = moderator.userId;
    Client* m = lobby.Connect(moderator);
    Client* t = lobby.Connect(target);
    if (!lobby.FramesUntil([&] { return ObjectOf<LobbyManager>(m) && ObjectOf<LobbyManager>(t) && ObjectOf<NetworkChat>(t); }))
        return {};
    LobbyManager* manager = ObjectOf<LobbyManager>(m);
    manager->Moderate(multiplayer::NetworkConstants::BanType::Mute, days, target.userId, "Target");
    // Waits on the store and not on a client, so the mute is in force when the caller goes on.
    if (!lobby.FramesUntil(
            [&] { return lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Mute, Now()).has_value(); }))
        return {};
    return {manager, t};
}

// The server, not the sender, decides the id, the colour and the final text of a line. The long
// run of "e" is shortened while the double "l" stays.
TEST(LobbySession, ALobbyLineReachesEveryoneWithTheSendersOwnIdAndNewcomersSeeIt) {
    Lobby lobby;
    const auto anna = Player(6, 1);
    const auto boris = Player(7, 2);
    Client* a = lobby.Connect(anna);
    Client* b = lobby.Connect(boris);
    ASSERT_TRUE(lobby.FramesUntil([&] { return ObjectOf<NetworkChat>(a) && ObjectOf<NetworkChat>(b); }));
    NetworkChat* chatA = ObjectOf<NetworkChat>(a);
    NetworkChat* chatB = ObjectOf<NetworkChat>(b);
    // The line claims Boris's id and a red colour; the server puts Anna's id and white.
    ASSERT_TRUE(chatA->Send("Anna with a nickname far too long", "heeeeeeello", boris.userId, {1.0f, 0.0f, 0.0f}));
    ASSERT_TRUE(lobby.FramesUntil([&] { return !chatB->lines.empty() && !chatA->lines.empty(); }));
    EXPECT_EQ(chatB->lines[0].userId, anna.userId);
    EXPECT_EQ(chatB->lines[0].text, "heeeello");
    EXPECT_EQ(chatB->lines[0].nickName, "Anna with a nickname") << "nicknames are cut to 20 characters";
    EXPECT_EQ(chatB->lines[0].color, (std::array<float, 4>{1, 1, 1, 1}));

    // The same line again within 30 s: refused, and only Anna hears why.
    ASSERT_TRUE(chatA->Send("Anna", "heeeeeeello", anna.userId, {1, 1, 1}));
    // Anna's list holds her own line and then the refusal. A system line is known by its empty
    // user id.
    ASSERT_TRUE(lobby.FramesUntil([&] { return chatA->lines.size() == 2; }));
    EXPECT_TRUE(chatA->lines[1].nickName.empty() && chatA->lines[1].userId.empty()) << "a system line";
    // A command for the server carries a code: nobody else hears it.
    ASSERT_TRUE(chatA->Send("Anna", "-code 123456", anna.userId, {1, 1, 1}));
    ASSERT_TRUE(lobby.FramesUntil([&] { return chatA->lines.size() == 3; }));
    EXPECT_TRUE(chatA->lines[2].userId.empty());
    // Time for a stray copy to reach Boris; his list must still hold only the first line.
    lobby.FramesUntil([] { return false; }, 100);
    EXPECT_EQ(chatB->lines.size(), 1u);

    Client* c = lobby.Connect(Player(8, 3));
    ASSERT_TRUE(lobby.FramesUntil([&] { return ObjectOf<NetworkChat>(c) && !ObjectOf<NetworkChat>(c)->lines.empty(); }));
    EXPECT_EQ(ObjectOf<NetworkChat>(c)->lines[0].text, "heeeello") << "a newcomer sees the last lines";
}

TEST(LobbySession, AModeratorsBanListMuteAndBanActAndOutliveTheServer) {
    const auto moderator = Player(9, 4);
    const auto target = Player(10, 5);
    test_support::ScratchDir kept;
    std::filesystem::path database;
    {
        Lobby lobby;
        database = std::filesystem::path(lobby.data.Path()) / "server.db";
        const Muted muted = MuteInTheLobby(lobby, moderator, target, 2);
        ASSERT_TRUE(muted.manager) << "the mute is on record";
        LobbyManager* manager = muted.manager;
        NetworkChat* targetChat = ObjectOf<NetworkChat>(muted.target);
        targetChat->Send("Target", "can anyone hear me", target.userId, {1, 1, 1});
        ASSERT_TRUE(lobby.FramesUntil([&] { return !targetChat->lines.empty(); }));
        EXPECT_TRUE(targetChat->lines[0].userId.empty()) << "a muted player hears a system line, nobody hears the player";

        // Zero means no answer yet. Moments after a 2-day mute slightly less than 2 days are left,
        // and the answer still says 2.
        std::uint8_t muteDays = 0;
        LobbyManager::onBanData = [&](std::uint8_t, std::uint8_t mute, const std::string&, const std::vector<std::uint8_t>&) {
            muteDays = mute;
        };
        manager->AskBanData(target.userId, "Target");
        ASSERT_TRUE(lobby.FramesUntil([&] { return muteDays != 0; }));
        EXPECT_EQ(muteDays, 2);

        manager->Moderate(multiplayer::NetworkConstants::BanType::Ban, 3, target.userId, "Target");
        ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.ended.empty(); }));
        EXPECT_EQ(lobby.ended[0], (std::pair<std::uint8_t, std::uint8_t>{14, 3})) << "a banned player leaves at once";

        std::vector<std::string> nicks;
        std::vector<std::string> ids;
        LobbyManager::onBanList = [&](const std::vector<std::string>& n, const std::vector<std::string>& i) {
            nicks = n;
            ids = i;
        };
        lobby.FramesUntil([] { return false; }, 150);  // the paced calls of the moderator
        manager->AskBanList();
        ASSERT_TRUE(lobby.FramesUntil([&] { return !nicks.empty(); }));
        // The target is muted and banned but listed once. The names and ids are parallel lists,
        // and the ids come as text that must be turned back into bytes.
        EXPECT_EQ(nicks, (std::vector<std::string>{"Target"}));
        EXPECT_EQ(MyFramework::MyBitConverter::StringToBytes(ids.at(0)), target.userId);
        LobbyManager::onBanList = {};
        LobbyManager::onBanData = {};
        LobbyManager::localUserId.clear();
        // The server stops (its store closes); its database is kept for the next one.
        lobby.lobby->SetStore(nullptr);
        // The session has dropped its pointer before the store is destroyed, and the store is
        // closed before its file is copied. The copy is needed because the original lies in the
        // scratch directory of this `Lobby`, which ends with the block.
        lobby.store.reset();
        std::filesystem::copy_file(database, std::filesystem::path(kept.Path()) / "server.db");
        database = std::filesystem::path(kept.Path()) / "server.db";
    }
    std::string error;
    auto reopened = ::server::OpenServerStore(database.string(), error);
    ASSERT_TRUE(reopened) << error;
    EXPECT_TRUE(reopened->ActiveSanction(target.userId, ::server::SanctionKind::Ban, Now()));
    // The later ban did not replace the mute; both are kept side by side.
    EXPECT_TRUE(reopened->ActiveSanction(target.userId, ::server::SanctionKind::Mute, Now()));
}

// Both calls must come to nothing, so they are sent together and 300 frames pass before the
// checks. The second moderator never connects; being on record is enough for protection.
TEST(LobbySession, AModeratorCannotSanctionAModeratorAndOthersCannotAskTheBanList) {
    Lobby lobby;
    const auto one = Player(11, 6);
    const auto other = Player(12, 7);
    for (const auto& p : {one, other}) {
        ASSERT_TRUE(ModeratorOnRecord(*lobby.store, p));
    }
    Client* m = lobby.Connect(one);
    Client* plain = lobby.Connect(Player(13, 8));
    ASSERT_TRUE(lobby.FramesUntil([&] { return ObjectOf<LobbyManager>(m) && ObjectOf<LobbyManager>(plain); }));
    ObjectOf<LobbyManager>(m)->Moderate(multiplayer::NetworkConstants::BanType::Ban, 5, other.userId, "Other");
    bool answered = false;
    LobbyManager::localUserId = Player(13, 8).userId;
    LobbyManager::onBanList = [&](const std::vector<std::string>&, const std::vector<std::string>&) { answered = true; };
    ObjectOf<LobbyManager>(plain)->AskBanList();
    lobby.FramesUntil([] { return false; }, 300);
    EXPECT_FALSE(lobby.store->ActiveSanction(other.userId, ::server::SanctionKind::Ban, Now()));
    EXPECT_FALSE(answered) << "the ban list goes to moderators on record only";
    LobbyManager::onBanList = {};
    LobbyManager::localUserId.clear();
}

// The console a moderator opens shows what the server reported and sends nothing itself: only
// a change of its days is a moderation.
TEST(LobbySession, OpeningTheModeratorsConsoleSendsNothing) {
    Lobby lobby;
    const auto moderator = Player(14, 9);
    const auto target = Player(15, 10);
    const Muted muted = MuteInTheLobby(lobby, moderator, target, 3);
    ASSERT_TRUE(muted.manager) << "the mute is on record";
    LobbyManager* manager = muted.manager;

    MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());  // the console's captions
    std::vector<std::string> moderations;
    // Listening starts after the mute of the set-up, so only what the console causes is collected.
    platform::SetLogSink([&moderations](platform::LogLevel, std::string_view, std::string_view message) {
        for (std::string_view act : {" lifted the ", " muted ", " banned "})
            if (message.find(act) != std::string_view::npos) moderations.emplace_back(message);
    });
    content::ModeratorConsole& console = content::BuildModeratorConsole(content::ScreenCanvas(lobby.world()).Object(), false);
    LobbyManager::onBanData = [&](std::uint8_t ban, std::uint8_t mute, const std::string& nick,
                                  const std::vector<std::uint8_t>& user) { console.View(ban, mute, nick, user); };
    lobby.FramesUntil([] { return false; }, 150);  // the moderator's calls are paced
    manager->AskBanData(target.userId, "Target");
    ASSERT_TRUE(lobby.FramesUntil([&] { return console.Shown(); }));
    // The widget takes the server's 3 days. Setting it from code must not count as a change by the
    // moderator, or opening the console would mute again.
    EXPECT_EQ(console.dayMuteSet.TryGet()->Value(), 3);
    console.Close();
    lobby.FramesUntil([] { return false; }, 300);
    // The message after the check is evaluated only when it fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(moderations.empty()) << moderations.front();
    EXPECT_TRUE(lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Mute, Now()).has_value());
    EXPECT_FALSE(lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Ban, Now()).has_value());

    // Its days changed by the moderator do act (through the game's lobby object, the moderator's).
    LobbyManager::lobbyManager = manager;
    console.View(0, 3, "Target", target.userId);
    // Zero days lifts the mute.
    console.ChangeMute(0);
    ASSERT_TRUE(lobby.FramesUntil(
        [&] { return !lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Mute, Now()).has_value(); }));
    lobby.FramesUntil([] { return false; }, 150);
    console.ChangeBan(2);
    ASSERT_TRUE(lobby.FramesUntil(
        [&] { return lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Ban, Now()).has_value(); }));
    EXPECT_FALSE(lobby.store->ActiveSanction(target.userId, ::server::SanctionKind::Mute, Now()).has_value())
        << "the ban row bans and mutes nobody";
    platform::SetLogSink({});
    LobbyManager::onBanData = {};
    LobbyManager::localUserId.clear();
}

// Premium time on record: the notice at entry to that player alone, the premium flag in the
// ledger answer, and the chosen colour on the player's lines; an operator opens a room.
TEST(LobbySession, APremiumPlayerHearsTheNoticeAndSpeaksInItsColourAndAnOperatorOpensRooms) {
    Lobby lobby;
    const auto premium = Player(15, 1);
    const auto listener = Player(16, 2);
    ASSERT_EQ(lobby.store->CheckIdentity(premium.userId, premium.secret, Now()), ::server::IdentityVerdict::Registered);
    // 36 hours less 30 seconds is just under 1.5 days, so only rounding up gives the 2 days of the
    // notice; rounding to the nearest day would give 1.
    ASSERT_TRUE(lobby.store->SetPremium(premium.userId, {Now() + 36 * 3600 - 30, "", true}));
    ASSERT_TRUE(lobby.store->SetFlags(premium.userId, ::server::kOperator));
    LobbyManager::localUserId = premium.userId;
    Client* p = lobby.Connect(premium);
    Client* l = lobby.Connect(listener);
    ASSERT_TRUE(lobby.FramesUntil([&] { return ObjectOf<NetworkChat>(p) && ObjectOf<NetworkChat>(l); }));
    NetworkChat* chatP = ObjectOf<NetworkChat>(p);
    NetworkChat* chatL = ObjectOf<NetworkChat>(l);
    ASSERT_TRUE(lobby.FramesUntil([&] { return !chatP->lines.empty(); }));
    // A search from the end limited to position 0 tests the beginning only; the rest of the notice
    // is left open.
    EXPECT_EQ(chatP->lines[0].text.rfind("Premium account is active for 2 days more.", 0), 0u) << chatP->lines[0].text;
    ASSERT_TRUE(lobby.FramesUntil([&] { return LobbyManager::premOnLocal; })) << "the ledger answer says premium";

    chatP->Send("Gold", "-color #D01414", premium.userId, {1, 1, 1});
    // The notice and the command's answer make two. Waiting for the answer makes sure the colour
    // is set before the next line is sent.
    ASSERT_TRUE(lobby.FramesUntil([&] { return chatP->lines.size() == 2; }));
    chatP->Send("Gold", "hello in red", premium.userId, {1, 1, 1});
    ASSERT_TRUE(lobby.FramesUntil([&] { return !chatL->lines.empty(); }));
    EXPECT_EQ(chatL->lines.size(), 1u) << "the notice and the command's answer reach their player alone";
    // The colour is hexadecimal: D0 is 208 and 14 is 20, each divided by 255.
    EXPECT_FLOAT_EQ(chatL->lines[0].color[0], 208 / 255.0f);
    EXPECT_FLOAT_EQ(chatL->lines[0].color[1], 20 / 255.0f);

    lobby.FramesUntil([] { return false; }, 120);  // the chat's 30 s repeat window does not apply to commands
    chatP->Send("Gold", "-cheat 7", premium.userId, {1, 1, 1});
    ASSERT_TRUE(lobby.FramesUntil([&] { return !lobby.pool->rooms.empty(); }));
    EXPECT_EQ(lobby.pool->rooms[0].roomData.roomType, multiplayer::NetworkConstants::RoomData::RoomType::Cheat);
    // Level 7 opens a room for levels 5 to 9, two on either side.
    EXPECT_EQ(lobby.pool->rooms[0].roomData.minLevel, 5);
    EXPECT_EQ(lobby.pool->rooms[0].roomData.maxLevel, 9);
    LobbyManager::localUserId.clear();
}

TEST(LobbySession, AWaitingGrantArrivesInTheLedgerAnswerOnceAndOnlyOnce) {
    Lobby lobby;
    const auto player = Player(14, 9);
    ASSERT_EQ(lobby.store->CheckIdentity(player.userId, player.secret, Now()), ::server::IdentityVerdict::Registered);
    // The two grants are booked differently: the 150 go to `bd` and `dataA`, the 40 to
    // `totalMaxDNKMulti` and `totalFromAdmin`, with 77 as `totalFromAdminID`.
    ASSERT_TRUE(lobby.store->AddGrant(player.userId, 0, 150, 0, Now()));
    ASSERT_TRUE(lobby.store->AddGrant(player.userId, 1, 40, 77, Now()));
    LobbyManager::localUserId = player.userId;
    lobby.Connect(player);
    // The lobby object hands the server the ledger when it starts; the answer carries the grants.
    ASSERT_TRUE(lobby.FramesUntil([&] { return lobby.store->PendingGrants(player.userId).empty(); }));
    // An empty list of pending grants shows only that the server booked them; the client has them
    // once its own ledger carries 77.
    ASSERT_TRUE(lobby.FramesUntil([&] { return SavesManager::mainData().totalFromAdminID == 77; }));
    auto ledger = lobby.store->GetLedger(player.userId);
    ASSERT_TRUE(ledger);
    const MainData stored(ledger->block);
    EXPECT_EQ(stored.totalMaxDNKMulti, 40);
    EXPECT_EQ(stored.totalFromAdmin, 40);
    EXPECT_EQ(SavesManager::mainData().GetBd(), stored.bd) << "the client adopts the server's ledger";
    // At least, because the ledger the client brought may already hold some.
    EXPECT_GE(stored.dataA, 150);
    // The next visit books nothing again.
    std::vector<::server::Grant> delivered;
    ASSERT_TRUE(lobby.store->MergeLedgerWithGrants(player.userId, stored.ToBytes(), delivered));
    EXPECT_TRUE(delivered.empty());
    EXPECT_EQ(MainData(lobby.store->GetLedger(player.userId)->block).bd, stored.bd);
    // A client killed before it adopted the answer comes back without the granted DNA: the next
    // answer books it again.
    MainData lost = stored;
    lost.bd -= 150;
    lost.dataA -= 150;
    // No grant is pending any more, so the 150 must come back from what the store remembers of the
    // earlier booking.
    auto again = lobby.store->MergeLedgerWithGrants(player.userId, lost.ToBytes(), delivered);
    ASSERT_TRUE(again);
    EXPECT_EQ(MainData(again->block).bd, stored.bd);
    EXPECT_EQ(MainData(again->block).dataA, stored.dataA);
    LobbyManager::localUserId.clear();
}

}  // namespace
}  // namespace vantrel::server
