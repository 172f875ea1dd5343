/*
 * Runs a client session against a real server session over loopback and checks what the client
 * makes of creations, calls, values and disconnects. Apart from the test of an early disconnect,
 * each starts from OneClient, which steps frames until the connection stands. A test then lets the
 * server act or passes hand-built bytes straight to the client's receive methods, and steps the
 * room before it looks at the client's copy of a probe.
 */
#include "net/session/client.h"

#include <chrono>
#include <optional>

#include <gtest/gtest.h>

#include "net/session/session_test_support.h"
#include "net/transport/transport_test_support.h"
#include "platform/net/udp_socket.h"

namespace MyFramework::Network {
namespace {

using testing::Probe;
using testing::Room;
using Bytes = std::vector<std::uint8_t>;

// room is declared before client, so the Ref is released while the world still exists. The result
// of the wait is kept in connected because a fatal gtest assertion cannot be used in a
// constructor; tests assert it first.
struct OneClient {
    OneClient() {
        client = room.AddClient();
        // The client's id reads 99 until it has been given its own, so the server's count alone
        // could end the wait too early.
        connected = room.FramesUntil([&] { return room.server->ClientCount() == 1 && client->id != 99; });
    }
    // Returns the server's probe, which has no owning client, once the client has a copy under the
    // same id. The two are separate objects: tests send on this one and read the other through
    // Room::ProbeOf.
    Probe* Make() {
        auto* probe = dynamic_cast<Probe*>(room.server->Instantiate(0, nullptr, 0));
        const auto id = probe->id;
        EXPECT_TRUE(room.FramesUntil([&] { return client->Find(id) != nullptr; }));
        return probe;
    }
    Room room;
    engine::Ref<Client> client;
    bool connected = false;
};

TEST(ClientSession, ACreationDestroyedBeforeTheNextFrameNeverRuns) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    // Both sessions live in one world, so an object known to both sides counts twice.
    const std::size_t objectsBefore = setup.room.world().ObjectCount();
    auto* probe = dynamic_cast<Probe*>(setup.room.server->Instantiate(0, nullptr, 0));
    probe->SendFunction(0, SendFunctionType::Send, {std::string("never")});
    setup.room.server->DestroyObject(*probe);
    // The dropped probe leaves nothing on the client to wait for, so a second one gives the wait
    // something to end on.
    auto* kept = setup.Make();
    EXPECT_EQ(setup.client->ObjectCount(), 1u);
    EXPECT_NE(setup.client->Find(kept->id), nullptr);
    setup.room.Frames(5);
    // The server made two objects and destroyed one; the client made only the survivor.
    EXPECT_EQ(setup.room.world().ObjectCount(), objectsBefore + 2);
}

TEST(ClientSession, ANewerReplacingCallDropsTheOlderOne) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    auto* probe = setup.Make();
    auto* copy = Room::ProbeOf(*setup.client, probe->id);
    ASSERT_NE(copy, nullptr);
    // The records below hold this low byte followed by a literal 0 as the high byte, which fits
    // ids up to 255.
    const auto id = static_cast<std::uint8_t>(probe->id);
    // [Move 1][Say "kept"][Move 2] in one message, as the transport would hand it over: the server
    // paces such calls, so this is how two of them meet in one client frame.
    const Bytes message = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, id, 0, 3, 1, 0, id, 0, 0, 4, 0, 'k', 'e', 'p', 't', id, 0, 3, 2, 0};
    // Reading starts at offset 11, behind the zero bytes. A record is a two-byte object id, low
    // byte first, then the call index and the arguments: id, 0, 3, 1, 0 is Move(1), and id, 0, 0,
    // 4, 0 with four letters is Say("kept").
    setup.client->GetReliableData(message, 11, nullptr);
    ASSERT_TRUE(setup.room.FramesUntil([&] { return !copy->moves.empty(); }));
    // Gives a Move(1) that was wrongly kept the time to show up.
    setup.room.Frames(5);
    // Move is registered as replacing and Say is not, so Move(2) removes the waiting Move(1) and
    // leaves the Say between them alone.
    EXPECT_EQ(copy->moves, (std::vector<std::int16_t>{2}));
    EXPECT_EQ(copy->said, (std::vector<std::string>{"kept"}));
}

TEST(ClientSession, ARefusedCallInTheMiddleOfAMessageLeavesTheRestRunning) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    auto* probe = setup.Make();
    const auto id = static_cast<std::uint8_t>(probe->id);
    // [Ask: ClientOnly, refused on a client][Say "ok"], as the transport would hand them over.
    const Bytes message = {0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, id, 0, 2, 9, id, 0, 0, 2, 0, 'o', 'k'};
    // The refused record still has to be read to its end: Ask takes the single byte 9, and the Say
    // record starts right behind it.
    setup.client->GetReliableData(message, 11, nullptr);
    auto* copy = Room::ProbeOf(*setup.client, probe->id);
    // Say stands behind Ask in the message, so once it has run, an empty asked list means refused
    // and not merely late.
    ASSERT_TRUE(setup.room.FramesUntil([&] { return !copy->said.empty(); }));
    EXPECT_EQ(copy->said, (std::vector<std::string>{"ok"}));
    EXPECT_TRUE(copy->asked.empty());
}

TEST(ClientSession, UndecodableRecordsThrowToTheTransport) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    auto* probe = setup.Make();
    const auto id = static_cast<std::uint8_t>(probe->id);
    // Among these are a text of length 5 with one letter present, call index 200 where Probe's
    // table ends at 14, an object id 99 that was never made, and half an object id.
    for (const Bytes& bad : {Bytes{id, 0, 0, 5, 0, 'a'}, Bytes{id, 0, 200}, Bytes{99, 0, 0}, Bytes{id}, Bytes{1, 0, 255, 9, 0, 0}}) {
        EXPECT_THROW(setup.client->GetReliableData(bad, 0, nullptr), platform::ByteReadError);
    }
    // In a value record a count follows the object id. This one announces 3 values and holds the
    // bytes of one.
    EXPECT_THROW(setup.client->GetUnReliableData(Bytes{0, id, 0, 3, 1, 0}, 1, nullptr), platform::ByteReadError);
}

TEST(ClientSession, ValuesForAnObjectNotYetMadeWaitForIt) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    // The next object the server makes gets id 1: its values arrive first.
    setup.client->GetUnReliableData(Bytes{0, 1, 0, 2, 4, 0, 5, 0}, 1, nullptr);
    // The record reads as id 1, count 2, values 4 and 5. Several frames pass without such an
    // object, so the values must outlast them.
    setup.room.Frames(3);
    auto* probe = setup.Make();
    // The record was written for id 1, so the rest means nothing if the server numbers its first
    // object differently.
    ASSERT_EQ(probe->id, 1);
    auto* copy = Room::ProbeOf(*setup.client, 1);
    ASSERT_TRUE(setup.room.FramesUntil([&] { return !copy->received.empty(); }));
    EXPECT_EQ(copy->received, (std::vector<std::int16_t>{4, 5}));
    EXPECT_FALSE(copy->receivedReliably.front());
}

TEST(ClientSession, DisconnectCodesReachTheOwnerOnTheMainThread) {
    struct Case {
        const char* name;
        std::function<void(OneClient&)> end;
        std::uint8_t type1, type2;
    };
    // Codes passed to a disconnect call reach the callback unchanged, as 14 and 3 do.
    // TurnOffNetwork and testReconnect take no codes and report 4, 0 and 8, 8.
    const std::vector<Case> cases = {
        {"own close", [](OneClient& s) { s.client->TurnOffNetwork(); }, 4, 0},
        {"kick from the server", [](OneClient& s) { s.room.server->GetConnection(s.client->id)->Disconnect(7, 0); }, 7, 0},
        {"ban from the client", [](OneClient& s) { s.client->DisconnectClient(14, 3); }, 14, 3},
        {"watchdog", [](OneClient& s) { s.client->testReconnect = true; }, 8, 8},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OneClient setup;
        ASSERT_TRUE(setup.connected);
        const auto main = std::this_thread::get_id();
        std::thread::id heardOn;
        // Takes the place of the callback set by AddClient, so that the calling thread is recorded
        // too.
        setup.client->SetDisconnectCallback([&](std::uint8_t t1, std::uint8_t t2) {
            heardOn = std::this_thread::get_id();
            setup.room.disconnects.push_back({0, t1, t2});
        });
        c.end(setup);
        // The report comes first and the session's object goes later, so the wait covers both.
        ASSERT_TRUE(setup.room.FramesUntil([&] { return !setup.room.disconnects.empty() && !setup.client; }));
        EXPECT_EQ(setup.room.disconnects[0].type1, c.type1);
        EXPECT_EQ(setup.room.disconnects[0].type2, c.type2);
        EXPECT_EQ(heardOn, main);
    }
}

TEST(ClientSession, AfterAKickTheSessionOutlivesTheOwnersReplyByTenMilliseconds) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    std::optional<std::chrono::steady_clock::time_point> heardAt;
    bool aliveInReply = false;
    setup.client->SetDisconnectCallback([&](std::uint8_t, std::uint8_t) {
        heardAt = std::chrono::steady_clock::now();
        aliveInReply = static_cast<bool>(setup.client);
    });
    setup.room.server->GetConnection(setup.client->id)->Disconnect(7, 0);
    ASSERT_TRUE(setup.room.FramesUntil([&] { return heardAt.has_value(); }));
    EXPECT_TRUE(aliveInReply);
    EXPECT_TRUE(setup.client) << "still there in the frame that ran the reply";
    ASSERT_TRUE(setup.room.FramesUntil([&] { return !setup.client; }));
    // Real time is measured here, because the room's own clock is manual. Only the lower bound is
    // checked, since a slow machine can lengthen the delay but not shorten it.
    EXPECT_GE(std::chrono::steady_clock::now() - *heardAt, std::chrono::milliseconds(Client::kSelfDestroyDelayMs));
}

TEST(ClientSession, TheClientSocketListensOnEveryInterfaceSoOtherMachinesAreReachable) {
    OneClient setup;
    ASSERT_TRUE(setup.connected);
    const auto connection = setup.room.server->GetConnection(setup.client->id);
    ASSERT_TRUE(connection);
    // Seen from the server, the client speaks from its own port; that port is bound to the any-address.
    EXPECT_EQ(testing::LocalUdpAddressOfPort(connection->Address().port), "00000000");
}

TEST(ClientSession, DisconnectBeforeTheHandShakeOnlyTurnsOff) {
    Room room;
    auto& object = room.world().CreateObject("Lonely");
    auto& client = object.AddComponent<Client>();
    client.networkObjects = {room.Container()};
    std::vector<int> heard;
    client.SetDisconnectCallback([&](std::uint8_t t1, std::uint8_t) { heard.push_back(t1); });
    // Port 0 lets the system choose a free port. The socket is bound but never answers, so the
    // handshake cannot complete.
    auto silent = *platform::UdpSocket::Open(0);
    client.StartConnect("127.0.0.1", silent.Port());
    // Already true with no answer from the other end, so it does not tell that a handshake took
    // place.
    EXPECT_TRUE(client.IsConnect());
    client.DisconnectClient(7, 0);
    EXPECT_FALSE(client.IsConnect());
    // client is a plain reference and its object is gone after these frames, so only the world and
    // the heard list are examined from here on.
    room.Frames(2);
    EXPECT_TRUE(heard.empty());
    EXPECT_FALSE(room.world().Find("Lonely"));
}

}  // namespace
}  // namespace MyFramework::Network
