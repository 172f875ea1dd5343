#include "net/transport/session_transport.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "net/transport/transport_test_support.h"

namespace MyFramework::Network {
namespace {

using testing::Bytes;
using testing::RecordingEndpoint;
using testing::WaitFor;

/// A bare socket that plays a server by hand.
struct FakePeer {
    platform::UdpSocket socket = *platform::UdpSocket::Open(0);
    platform::UdpAddress Address() const { return platform::UdpAddress::Loopback(socket.Port()); }
    std::optional<std::pair<Bytes, platform::UdpAddress>> Next(int waitMs = 3000) {
        Bytes buffer(2048);
        auto got = socket.Receive(buffer, waitMs);
        if (got.status != platform::UdpSocket::ReceiveStatus::Datagram) return std::nullopt;
        buffer.resize(got.size);
        return std::pair{buffer, got.sender};
    }
    /// The next datagram that is not one of the peer's own pings.
    std::optional<std::pair<Bytes, platform::UdpAddress>> NextNotPing() {
        for (auto next = Next(); next; next = Next()) {
            if (next->first[0] != 3) return next;
        }
        return std::nullopt;
    }
};

/// Entries of a folder such as /proc/self/task (the threads) or /proc/self/fd.
std::size_t CountEntries(const char* folder) {
    std::size_t count = 0;
    DIR* dir = opendir(folder);
    while (dirent* entry = readdir(dir)) count += entry->d_name[0] != '.';
    closedir(dir);
    return count;
}

/// The process's threads and open files now: each thread's id and each descriptor with what it
/// is open on. Ids and socket inodes are not reused while something still holds them, so anything
/// not in an earlier set was made since; what the runtime itself closed meanwhile is no leak.
std::set<std::string> ThreadsAndFiles() {
    std::set<std::string> found;
    for (const char* folder : {"/proc/self/task", "/proc/self/fd"}) {
        DIR* dir = opendir(folder);
        const int listing = dirfd(dir);
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            const std::string path = std::string(folder) + "/" + entry->d_name;
            char target[256] = {};
            const ssize_t length = readlink(path.c_str(), target, sizeof target - 1);
            if (length > 0 && std::atoi(entry->d_name) == listing) continue;  // the listing's own
            found.insert(path + (length > 0 ? " -> " + std::string(target, std::size_t(length)) : ""));
        }
        closedir(dir);
    }
    return found;
}

bool Connect(RecordingEndpoint& client, RecordingEndpoint& server) {
    client.transport->ConnectTo(server.Address(), {9, 8, 7}, false);
    return WaitFor([&] { return client.ConnectionCount() == 1 && server.ConnectionCount() == 1; });
}

TEST(SessionTransport, ServerKeepsTheConnectDataAndGivesAnId) {
    RecordingEndpoint server(true);
    RecordingEndpoint client(false);
    ASSERT_TRUE(Connect(client, server));
    auto onServer = server.Connection();
    EXPECT_EQ(Bytes(onServer->UserId().begin(), onServer->UserId().end()), (Bytes{9, 8, 7}));
    EXPECT_EQ(onServer->ConnectionData()[0], 6);
    EXPECT_EQ(onServer->ConnectionData().size(), 8u);
    EXPECT_EQ(client.Connection()->ConnectionId(), onServer->ConnectionId());
    EXPECT_EQ(onServer->ConnectionId(), 1);
}

TEST(SessionTransport, ASecondServerOnAServersPortFailsAsInUse) {
    // Several receive threads share the port between their own sockets; another server must still
    // find it taken.
    ReliableUdpClient_OLD::Options options;
    options.isServer = true;
    options.receiveThreads = 3;
    ReliableUdpClient_OLD first({}, options);
    options.port = first.Port();
    EXPECT_THROW(ReliableUdpClient_OLD second({}, options), TransportError);
    options.receiveThreads = 1;
    EXPECT_THROW(ReliableUdpClient_OLD third({}, options), TransportError);
    first.Close();
}

TEST(SessionTransport, EachDisconnectCodeReachesTheRightSide) {
    struct Case {
        const char* name;
        std::function<void(RecordingEndpoint& client, RecordingEndpoint& server)> end;
        std::uint8_t type1, type2;
    };
    const std::vector<Case> cases = {
        {"owner kick from the server", [](auto&, auto& server) { server.Connection()->Disconnect(7, 0); }, 7, 0},
        {"owner code from the client", [](auto& client, auto&) { client.Connection()->Disconnect(14, 3); }, 14, 3},
        {"client closes", [](auto& client, auto&) { client.transport->Close(); }, 4, 0},
        {"server closes", [](auto&, auto& server) { server.transport->Close(); }, 5, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingEndpoint server(true);
        RecordingEndpoint client(false);
        ASSERT_TRUE(Connect(client, server));
        c.end(client, server);
        ASSERT_TRUE(client.WaitForDisconnect());
        ASSERT_TRUE(server.WaitForDisconnect());
        for (auto* side : {&client, &server}) {
            const auto events = side->Disconnects();
            ASSERT_EQ(events.size(), 1u);
            EXPECT_TRUE(events[0].withConnection);
            EXPECT_EQ(events[0].type1, c.type1);
            EXPECT_EQ(events[0].type2, c.type2);
        }
        // A client's socket closes after its own disconnect packet went out.
        EXPECT_FALSE(client.transport->IsSoftActive());
    }
}

// The owner's messages leave from the send thread; a disconnect the owner asks for right after
// them must not overtake them, or the peer would end the session with messages missing.
TEST(SessionTransport, MessagesSentJustBeforeADisconnectArriveBeforeIt) {
    for (const bool fromClient : {true, false}) {
        SCOPED_TRACE(fromClient ? "client sends and leaves" : "server sends and kicks");
        RecordingEndpoint server(true);
        RecordingEndpoint client(false);
        ASSERT_TRUE(Connect(client, server));
        auto& sender = fromClient ? client : server;
        auto& receiver = fromClient ? server : client;
        constexpr std::size_t kMessages = 300;
        for (std::size_t i = 0; i < kMessages; ++i) {
            const Bytes message(32, static_cast<std::uint8_t>(i));
            sender.Connection()->SendReliableData(message);
        }
        sender.Connection()->Disconnect(7, 0);
        ASSERT_TRUE(receiver.WaitForDisconnect());
        const auto arrived = receiver.Reliable();
        ASSERT_EQ(arrived.size(), kMessages);
        for (std::size_t i = 0; i < kMessages; ++i) EXPECT_EQ(arrived[i], Bytes(32, static_cast<std::uint8_t>(i)));
    }
}

TEST(SessionTransport, AnotherProtocolVersionIsRefusedWithNineZero) {
    RecordingEndpoint server(true);
    RecordingEndpoint client(false, nullptr, 20);
    client.transport->ConnectTo(server.Address(), {1}, false);
    ASSERT_TRUE(client.WaitForDisconnect());
    const auto event = client.Disconnects()[0];
    EXPECT_FALSE(event.withConnection);
    EXPECT_EQ(event.type1, 9);
    EXPECT_EQ(event.type2, 0);
    EXPECT_EQ(server.ConnectionCount(), 0u);
}

TEST(SessionTransport, ConnectAnswersFromAHandPlayedServer) {
    struct Case {
        std::uint8_t answer;
        bool connects;
        bool refused;
    };
    for (const Case& c : {Case{1, true, false}, Case{3, false, true}, Case{0, false, true}}) {
        FakePeer peer;
        RecordingEndpoint client(false);
        client.transport->ConnectTo(peer.Address(), {5}, false);
        auto request = peer.Next();
        ASSERT_TRUE(request);
        EXPECT_EQ(request->first, (Bytes{6, 21, 0, 0, 0, 5}));
        peer.socket.Send(request->second, Bytes{7, 42, 0, c.answer});
        if (c.connects) {
            ASSERT_TRUE(WaitFor([&] { return client.ConnectionCount() == 1; }));
            EXPECT_EQ(client.Connection()->ConnectionId(), 42);
        } else {
            ASSERT_TRUE(client.WaitForDisconnect());
            EXPECT_EQ(client.Disconnects()[0].type1, 6);
            EXPECT_FALSE(client.Disconnects()[0].withConnection);
        }
    }
}

TEST(SessionTransport, AWaitAnswerStopsTheRequestsAndALaterAcceptStillConnects) {
    ManualNetClock clock;
    FakePeer peer;
    RecordingEndpoint client(false, &clock);
    const std::size_t threadsBefore = CountEntries("/proc/self/task");
    client.transport->ConnectTo(peer.Address(), {}, false);
    auto request = peer.Next();
    ASSERT_TRUE(request);
    peer.socket.Send(request->second, Bytes{7, 1, 0, 2});
    // The client reads its datagrams in order, so the answer to this ping shows it took the wait.
    peer.socket.Send(request->second, Bytes{3, 51});
    auto pong = peer.Next();
    ASSERT_TRUE(pong);
    EXPECT_EQ(pong->first, (Bytes{4, 51}));
    // The clock runs through all ten attempts, and their thread ends after the last.
    ASSERT_TRUE(WaitFor([&] {
        clock.Advance(1000);
        return CountEntries("/proc/self/task") == threadsBefore;
    }));
    EXPECT_FALSE(peer.Next(0)) << "no request after the wait answer";
    EXPECT_TRUE(client.Disconnects().empty()) << "no time-out after a wait answer";
    peer.socket.Send(request->second, Bytes{7, 1, 0, 1});
    EXPECT_TRUE(WaitFor([&] { return client.ConnectionCount() == 1; }));
}

TEST(SessionTransport, NoAnswerAfterTenRequestsReportsThreeZero) {
    ManualNetClock clock;
    FakePeer peer;
    RecordingEndpoint client(false, &clock);
    client.transport->ConnectTo(peer.Address(), {}, false);
    // The clock moves on until the attempts give up; every request left before that was reported.
    int requests = 0;
    ASSERT_TRUE(WaitFor([&] {
        while (peer.Next(0)) ++requests;
        if (!client.Disconnects().empty()) return true;
        clock.Advance(1000);
        return false;
    }));
    while (peer.Next(0)) ++requests;
    EXPECT_EQ(requests, 10);
    EXPECT_EQ(client.Disconnects()[0].type1, 3);
    EXPECT_EQ(client.Disconnects()[0].type2, 0);
}

TEST(SessionTransport, StrangersAreIgnoredButPingsAnswered) {
    FakePeer target;
    FakePeer stranger;
    RecordingEndpoint client(false);
    client.transport->ConnectTo(target.Address(), {}, false);
    ASSERT_TRUE(target.Next());
    stranger.socket.Send(client.Address(), Bytes{7, 1, 0, 1});     // answer from a host not asked
    stranger.socket.Send(client.Address(), Bytes{6, 21, 0, 0, 0});  // a client takes no requests
    stranger.socket.Send(client.Address(), Bytes{5, 7, 0});
    stranger.socket.Send(client.Address(), Bytes{3, 77});
    auto answer = stranger.Next();
    ASSERT_TRUE(answer);
    EXPECT_EQ(answer->first, (Bytes{4, 77}));
    EXPECT_EQ(client.ConnectionCount(), 0u);
    EXPECT_TRUE(client.Disconnects().empty());
}

TEST(SessionTransport, ARepeatedRequestIsAnsweredWithTheSameId) {
    RecordingEndpoint server(true);
    FakePeer peer;
    const Bytes request = {6, 21, 0, 0, 0, 1};
    peer.socket.Send(server.Address(), request);
    auto first = peer.NextNotPing();
    peer.socket.Send(server.Address(), request);
    auto second = peer.NextNotPing();
    ASSERT_TRUE(first && second);
    EXPECT_EQ(first->first, second->first);
    EXPECT_EQ(first->first[0], 7);
    EXPECT_EQ(first->first[3], 1);
    // The connection is made once the requester speaks after the answer, which a forged sender
    // does not hear.
    EXPECT_EQ(server.ConnectionCount(), 0u);
    peer.socket.Send(server.Address(), Bytes{3, 1});
    ASSERT_TRUE(WaitFor([&] { return server.ConnectionCount() == 1; }));
    EXPECT_EQ(server.Connection()->ConnectionId(), 1);
}

TEST(SessionTransport, UnansweredHandShakesAreCappedAndLapse) {
    ManualNetClock clock;
    RecordingEndpoint server(true, &clock);
    const Bytes request = {6, 21, 0, 0, 0, 1};
    auto requestFrom = [&](FakePeer& peer) {
        peer.socket.Send(server.Address(), request);
        return peer.Next(300);
    };
    std::vector<FakePeer> flood(40);
    std::set<std::int16_t> ids;
    for (FakePeer& peer : flood) {
        if (auto answer = requestFrom(peer)) ids.insert(static_cast<std::int16_t>(answer->first[1] | (answer->first[2] << 8)));
    }
    // All come from one address: only so many hand-shakes are held for it, and none is a connection.
    EXPECT_EQ(ids.size(), 16u);
    EXPECT_EQ(server.ConnectionCount(), 0u);

    // Once they lapse, the address may start hand-shakes again.
    clock.Advance(10001);
    FakePeer late;
    std::optional<std::pair<Bytes, platform::UdpAddress>> answer;
    ASSERT_TRUE(WaitFor([&] { return (answer = requestFrom(late)).has_value(); }));
    late.socket.Send(server.Address(), Bytes{2, answer->first[1], answer->first[2]});
    EXPECT_TRUE(WaitFor([&] { return server.ConnectionCount() == 1; }));
}

TEST(SessionTransport, MalformedDatagramsAreDroppedOrEndOnlyTheirConnection) {
    RecordingEndpoint server(true);
    FakePeer peer;
    for (const Bytes& junk : {Bytes{6}, Bytes{6, 21}, Bytes{7}, Bytes{11, 21, 0, 0, 0}, Bytes{200}}) {
        peer.socket.Send(server.Address(), junk);
    }
    peer.socket.Send(server.Address(), Bytes{6, 21, 0, 0, 0});
    const auto answer = peer.Next();
    ASSERT_TRUE(answer);
    peer.socket.Send(server.Address(), Bytes{2, answer->first[1], answer->first[2]});
    ASSERT_TRUE(WaitFor([&] { return server.ConnectionCount() == 1; }));
    peer.socket.Send(server.Address(), Bytes{1, 0});  // a reliable packet cut short
    ASSERT_TRUE(server.WaitForDisconnect());
    EXPECT_EQ(server.Disconnects()[0].type1, 0);
    EXPECT_EQ(server.Disconnects()[0].type2, 1);
    auto told = peer.NextNotPing();
    ASSERT_TRUE(told);
    EXPECT_EQ(told->first, (Bytes{5, 0, 1}));
}

TEST(SessionTransport, NoThreadOrSocketOutlivesAThousandConnectAndCloseCycles) {
    RecordingEndpoint server(true);
    const std::set<std::string> before = ThreadsAndFiles();
    for (int cycle = 0; cycle < 1000; ++cycle) {
        RecordingEndpoint client(false);
        client.transport->ConnectTo(server.Address(), {1}, false);
        ASSERT_TRUE(WaitFor([&] { return client.ConnectionCount() == 1; })) << "cycle " << cycle;
        client.transport->Close();
    }
    std::vector<std::string> outlived;
    std::ranges::set_difference(ThreadsAndFiles(), before, std::back_inserter(outlived));
    EXPECT_TRUE(outlived.empty()) << ::testing::PrintToString(outlived);
    EXPECT_TRUE(WaitFor([&] { return server.transport->Connections().empty(); }));
}

}  // namespace
}  // namespace MyFramework::Network
