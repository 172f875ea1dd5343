/*
 * Drives a room server with real client sessions over loopback and checks from both ends what
 * arrives, what is refused and what a newcomer is given. ConnectAndPopulate is the common start
 * where owned objects are needed. Server and clients advance in the same frame loop, so a test
 * sends, steps frames until the slowest side shows the result, and steps some more where it must
 * prove that something does not arrive.
 */
#include "net/session/server.h"

#include <gtest/gtest.h>

#include "net/session/session_test_support.h"

namespace MyFramework::Network {
namespace {

using testing::Probe;
using testing::Room;

TEST(Server, GameCentreFollowsThePort) {
    EXPECT_EQ(Server::GetGameCenter(0x8080), (std::array<float, 3>{0, 0, 0}));
    EXPECT_EQ(Server::GetGameCenter(0x8081), (std::array<float, 3>{0, 165, 0}));
    // Each axis is a byte of the port less 128, times 165: x from the high byte, y from the low
    // one. 20021 is 0x4E35, so x is (78 - 128) * 165 = -8250 and y is (53 - 128) * 165 = -12375.
    EXPECT_EQ(Server::GetGameCenter(20021), (std::array<float, 3>{-8250, -12375, 0}));
}

struct Ids {
    std::vector<std::int16_t> own;  // per client: the id of the probe it owns
    std::int16_t shared = 0;
};

// Connects the clients, then creates one probe owned by each and one without an owner. It returns
// once every client knows all of them. Entry i of own belongs to room.clients[i], and both lists
// must stay in step for the tests that index them together.
Ids ConnectAndPopulate(Room& room, int clientCount) {
    for (int i = 0; i < clientCount; ++i) room.AddClient();
    EXPECT_TRUE(room.FramesUntil([&] {
        if (room.server->ClientCount() != static_cast<std::size_t>(clientCount)) return false;
        for (auto& client : room.clients) {
            // 99 stands until the client has its own id. That id is needed below to look up the
            // connection that will own the probe.
            if (client->id == 99) return false;
        }
        return true;
    }));
    Ids ids;
    for (auto& client : room.clients) {
        auto* probe = dynamic_cast<Probe*>(room.server->Instantiate(0, room.server->GetConnection(client->id), 0));
        // Set on the server's object only; a client that joins later receives it in launched.
        probe->initial = {client->id, 42};
        ids.own.push_back(probe->id);
    }
    auto* shared = dynamic_cast<Probe*>(room.server->Instantiate(0, nullptr, 0));
    shared->initial = {7};
    ids.shared = shared->id;
    // Every client sees every probe, not just its own: 20 clients make 21 objects on each side.
    const std::size_t expected = room.clients.size() + 1;
    EXPECT_TRUE(room.FramesUntil([&] {
        for (auto& client : room.clients) {
            if (client->ObjectCount() != expected) return false;
        }
        return true;
    }));
    return ids;
}

TEST(Server, TwentyClientsGetObjectsCallsOfEveryPermissionAndValues) {
    Room room;
    const Ids ids = ConnectAndPopulate(room, 20);

    // Ownership marks the local object of each client.
    for (std::size_t i = 0; i < room.clients.size(); ++i) {
        auto* mine = Room::ProbeOf(*room.clients[i], ids.own[i]);
        ASSERT_NE(mine, nullptr);
        EXPECT_TRUE(mine->isLocal);
        EXPECT_FALSE(Room::ProbeOf(*room.clients[i], ids.shared)->isLocal);
    }

    // Server to clients: All and ServerOnly run; ClientOnly is never sent.
    auto* shared = Room::ProbeOf(*room.server, ids.shared);
    ASSERT_NE(shared->SendFunction(0, SendFunctionType::Send, {std::string("hello")}), nullptr);
    ASSERT_NE(shared->SendFunction(1, SendFunctionType::SendAndRun, {std::int32_t{7}}), nullptr);
    // A null result means the call was refused. SendAndRun does not run it locally either, which
    // the empty asked list confirms.
    EXPECT_EQ(shared->SendFunction(2, SendFunctionType::SendAndRun, {std::uint8_t{1}}), nullptr);
    EXPECT_EQ(shared->orders, (std::vector<std::int32_t>{7})) << "SendAndRun runs here at once";
    EXPECT_TRUE(shared->asked.empty());
    ASSERT_TRUE(room.FramesUntil([&] {
        for (auto& client : room.clients) {
            auto* copy = Room::ProbeOf(*client, ids.shared);
            // An exact count of 1 is asked for, so a call delivered twice never satisfies the
            // wait.
            if (copy->said.size() != 1 || copy->orders.size() != 1) return false;
        }
        return true;
    }));
    for (auto& client : room.clients) EXPECT_EQ(Room::ProbeOf(*client, ids.shared)->said[0], "hello");

    // Clients to server: All and ClientOnly run on objects the client owns; ServerOnly is never sent.
    for (std::size_t i = 0; i < room.clients.size(); ++i) {
        auto* mine = Room::ProbeOf(*room.clients[i], ids.own[i]);
        ASSERT_NE(mine->SendFunction(0, SendFunctionType::Send, {std::string("from " + std::to_string(i))}), nullptr);
        ASSERT_NE(mine->SendFunction(2, SendFunctionType::Send, {static_cast<std::uint8_t>(i)}), nullptr);
        // The permission is checked on the sending side too, so the refusal shows at once and
        // needs no frames.
        EXPECT_EQ(mine->SendFunction(1, SendFunctionType::Send, {std::int32_t{1}}), nullptr);
    }
    // A client may not call on an object another client owns.
    Room::ProbeOf(*room.clients[0], ids.own[1])->SendFunction(0, SendFunctionType::Send, {std::string("intruder")});
    ASSERT_TRUE(room.FramesUntil([&] {
        for (std::size_t i = 0; i < room.clients.size(); ++i) {
            // Ask is sent after Say on each probe, which makes it the later of the two to wait
            // for.
            if (Room::ProbeOf(*room.server, ids.own[i])->asked.size() != 1) return false;
        }
        return true;
    }));
    // The foreign call was sent last. Without these extra frames its absence from said could just
    // mean that it was still on the way.
    room.Frames(30);
    for (std::size_t i = 0; i < room.clients.size(); ++i) {
        auto* onServer = Room::ProbeOf(*room.server, ids.own[i]);
        // An exact comparison: for client 1, a said list that also held the foreign text would
        // fail here.
        EXPECT_EQ(onServer->said, (std::vector<std::string>{"from " + std::to_string(i)}));
        EXPECT_EQ(onServer->asked, (std::vector<std::uint8_t>{static_cast<std::uint8_t>(i)}));
        EXPECT_TRUE(onServer->orders.empty());
    }

    // Values: each client streams its own probe's input; the server's values reach every client.
    for (std::size_t i = 0; i < room.clients.size(); ++i) {
        // Two values, matching the size of the buffer that Probe::Initialize sets up. The -5 also
        // tells client 0's input apart from the buffer's initial zeros.
        Room::ProbeOf(*room.clients[i], ids.own[i])->input = {static_cast<std::int16_t>(i), -5};
    }
    shared->serverToClient = {11, 22, 33};
    ASSERT_TRUE(room.FramesUntil([&] {
        for (std::size_t i = 0; i < room.clients.size(); ++i) {
            if (Room::ProbeOf(*room.server, ids.own[i])->fromClient != std::vector<std::int16_t>{static_cast<std::int16_t>(i), -5}) return false;
            if (Room::ProbeOf(*room.clients[i], ids.shared)->received != std::vector<std::int16_t>{11, 22, 33}) return false;
        }
        return true;
    }));
}

// A client keeps only the newest of the replacing calls that wait in its queue, so the server
// sends them one at a time: both moves arrive, in order, and the call between them too.
TEST(Server, ReplacingCallsOfOneFrameReachTheClientOneByOne) {
    Room room;
    auto client = room.AddClient();
    ASSERT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == 1 && client->id != 99; }));
    auto* probe = dynamic_cast<Probe*>(room.server->Instantiate(0, nullptr, 0));
    ASSERT_TRUE(room.FramesUntil([&] { return client->Find(probe->id) != nullptr; }));
    // All three calls are made before a frame runs, so the server holds them together and has to
    // space out the two Moves itself.
    probe->SendFunction(3, SendFunctionType::Send, {std::int16_t{1}});
    probe->SendFunction(0, SendFunctionType::Send, {std::string("kept")});
    probe->SendFunction(3, SendFunctionType::Send, {std::int16_t{2}});
    auto* copy = Room::ProbeOf(*client, probe->id);
    ASSERT_TRUE(room.FramesUntil([&] { return copy->moves.size() == 2; }));
    EXPECT_EQ(copy->moves, (std::vector<std::int16_t>{1, 2}));
    // No frames are stepped after the second Move was seen, so the Say must have arrived by then.
    EXPECT_EQ(copy->said, (std::vector<std::string>{"kept"}));
}

TEST(Server, ALateJoinerGetsTheFullState) {
    Room room;
    const Ids ids = ConnectAndPopulate(room, 3);
    auto* shared = Room::ProbeOf(*room.server, ids.shared);
    // Both texts reach the clients already present. Only the one sent with SendAndRemember is kept
    // for later joiners.
    shared->SendFunction(0, SendFunctionType::SendAndRemember, {std::string("remembered")});
    shared->SendFunction(0, SendFunctionType::Send, {std::string("transient")});
    shared->serverToClient = {5, 6};
    // An object destroyed before the join leaves nothing behind.
    room.server->DestroyObject(*Room::ProbeOf(*room.server, ids.own[2]));
    // Lets the calls, the values and the destroy go out to the three old clients first, so that
    // the newcomer can learn of them only from the state it is given.
    room.Frames(40);

    auto late = room.AddClient();
    // Three clients gave four probes, and one has been destroyed.
    ASSERT_TRUE(room.FramesUntil([&] { return late->ObjectCount() == 3; }));
    room.Frames(10);
    auto* copy = Room::ProbeOf(*late, ids.shared);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->said, (std::vector<std::string>{"remembered"}));
    EXPECT_EQ(copy->launched, (std::vector<std::int32_t>{7}));
    EXPECT_EQ(copy->received, (std::vector<std::int16_t>{5, 6}));
    // front() is the first delivery. Later ones may come by the unreliable path, so only the first
    // is checked.
    ASSERT_FALSE(copy->receivedReliably.empty());
    EXPECT_TRUE(copy->receivedReliably.front()) << "the last values come by the reliable call";
    EXPECT_EQ(Room::ProbeOf(*late, ids.own[0])->launched, (std::vector<std::int32_t>{room.clients[0]->id, 42}));
    EXPECT_EQ(late->Find(ids.own[2]), nullptr);
}

TEST(Server, AnObjectDestroyedAsAClientJoinsLeavesItsSessionWhole) {
    // The object goes just as the server takes the newcomer in, so its destroy is still on the
    // way: the newcomer must not be handed a destroy of an object it was never told of.
    Room room;
    room.AddClient();
    ASSERT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == 1 && room.clients[0]->id != 99; }));
    // The window is narrow and depends on real packet timing, so it is tried twelve times. Each
    // round leaves its client connected, hence joiner + 1 clients on the server.
    for (int joiner = 1; joiner <= 12; ++joiner) {
        SCOPED_TRACE(joiner);
        auto* probe = dynamic_cast<Probe*>(room.server->Instantiate(0, nullptr, 0));
        // Copied now, because probe must not be used once DestroyObject has been called on it.
        const std::int16_t id = probe->id;
        ASSERT_TRUE(room.FramesUntil([&] { return room.clients[0]->Find(id) != nullptr; }));
        auto late = room.AddClient();
        // Waits for the server's count only, not for the newcomer's id, so the destroy falls as
        // early in the join as possible.
        ASSERT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == std::size_t(joiner) + 1; }));
        room.server->DestroyObject(*probe);
        ASSERT_TRUE(room.FramesUntil([&] { return room.clients[0]->Find(id) == nullptr && late->id != 99; }));
        // A wrongly sent destroy would end the session with some delay, so it gets time to show in
        // disconnects.
        room.Frames(20);
        EXPECT_TRUE(room.disconnects.empty())
            << "client " << int(room.disconnects.front().client) << " lost its session (" << int(room.disconnects.front().type1)
            << ", " << int(room.disconnects.front().type2) << ")";
        EXPECT_EQ(late->Find(id), nullptr);
        // Stops at the first bad round, since a lost session would upset the client counts of the
        // rounds after it.
        ASSERT_FALSE(HasFailure());
    }
}

TEST(Server, AFullRoomTurnsTheNextClientAwayWithThirteen) {
    Room room;
    room.server->playerLimit = 2;
    room.AddClient();
    room.AddClient();
    ASSERT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == 2; }));
    room.AddClient();
    ASSERT_TRUE(room.FramesUntil([&] { return !room.disconnects.empty(); }));
    // This is the room's own index, counted from 0, so 2 is the third client. The server never
    // gave it a seat.
    EXPECT_EQ(room.disconnects[0].client, 2);
    EXPECT_EQ(room.disconnects[0].type1, Server::kRoomFull);
    EXPECT_EQ(room.disconnects[0].type2, 0);
    EXPECT_EQ(room.server->ClientCount(), 2u);

    // A place that comes free takes the next one in.
    room.clients[0]->DisconnectClient(4, 0);
    // The seat must be free on the server before the next client tries, or that one would be
    // turned away as well.
    ASSERT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == 1; }));
    room.AddClient();
    EXPECT_TRUE(room.FramesUntil([&] { return room.server->ClientCount() == 2; }));
}

}  // namespace
}  // namespace MyFramework::Network
