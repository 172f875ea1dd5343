#include "net/transport/session_connection.h"

#include <gtest/gtest.h>

#include <cstring>

#include "net/transport/transport_test_support.h"

namespace MyFramework::Network {
namespace {

using testing::Bytes;
using testing::LossyProxy;
using testing::RecordingEndpoint;
using testing::WaitFor;
using testing::WireCounter;

Bytes NumberedMessage(std::uint32_t number, std::size_t size) {
    Bytes message(size);
    for (std::size_t i = 0; i < size; ++i) message[i] = static_cast<std::uint8_t>((number * 131u + i * 7u) & 0xFF);
    std::memcpy(message.data(), &number, std::min<std::size_t>(4, size));
    return message;
}

struct Link {
    explicit Link(LossyProxy::Plan plan, std::uint32_t seed, const NetClock* clock = nullptr)
        : server(true, clock), client(false, clock), proxy(server.Address(), std::move(plan), seed) {
        client.transport->ConnectTo(proxy.Address(), {1, 2, 3}, false);
        connected = WaitFor([this] { return client.ConnectionCount() == 1 && server.ConnectionCount() == 1; });
    }
    RecordingEndpoint server;
    RecordingEndpoint client;
    LossyProxy proxy;
    bool connected = false;
};

LossyProxy::Plan Spoiling() {
    LossyProxy::Plan plan;
    plan.drop = 0.05;
    plan.duplicate = 0.1;
    plan.delay = 0.2;
    return plan;
}

TEST(SessionReliableChannel, ArrivesOnceAndInOrderAcrossTheIdWrapOverALossyPath) {
    Link link(Spoiling(), 7);
    ASSERT_TRUE(link.connected);
    auto connection = link.client.Connection();
    constexpr std::uint32_t kMessages = 66000;  // ids run from -32768 through 32767 and wrap
    constexpr std::uint32_t kInFlight = 1000;
    for (std::uint32_t sent = 0; sent < kMessages; ++sent) {
        if (sent >= kInFlight) {
            // Generous: under a sanitizer on a busy machine the proxy itself falls behind.
            ASSERT_TRUE(WaitFor([&] { return link.server.ReliableCount() + kInFlight > sent; }, std::chrono::milliseconds(30000)))
                << "stalled at " << sent << " with " << link.server.Disconnects().size() << " disconnects, code "
                << (link.server.Disconnects().empty() ? -1 : link.server.Disconnects()[0].type1) << "/"
                << (link.server.Disconnects().empty() ? -1 : link.server.Disconnects()[0].type2);
        }
        connection->SendReliableData(NumberedMessage(sent, 32));
    }
    ASSERT_TRUE(WaitFor([&] { return link.server.ReliableCount() >= kMessages; }, std::chrono::milliseconds(30000)));
    const auto received = link.server.Reliable();
    ASSERT_EQ(received.size(), kMessages);
    for (std::uint32_t i = 0; i < kMessages; ++i) ASSERT_EQ(received[i], NumberedMessage(i, 32)) << "message " << i;
}

TEST(SessionReliableChannel, LongMessagesTravelAsFragmentsAndAreRebuilt) {
    Link link(Spoiling(), 11);
    ASSERT_TRUE(link.connected);
    const std::vector<std::size_t> sizes = {1400, 1401, 2801, 100000, 5};
    for (std::size_t i = 0; i < sizes.size(); ++i) link.client.Connection()->SendReliableData(NumberedMessage(static_cast<std::uint32_t>(i), sizes[i]));
    ASSERT_TRUE(WaitFor([&] { return link.server.ReliableCount() >= sizes.size(); }));
    const auto received = link.server.Reliable();
    ASSERT_EQ(received.size(), sizes.size());
    for (std::size_t i = 0; i < sizes.size(); ++i) EXPECT_EQ(received[i], NumberedMessage(static_cast<std::uint32_t>(i), sizes[i]));
}

TEST(SessionReliableChannel, MessagesOver1400BytesGoAsFragmentsOfEvenParts) {
    // Counted on the wire: 1400 bytes is one reliable packet, 1401 two fragments of 700 and 701.
    std::mutex lock;
    std::vector<Bytes> seen;
    LossyProxy::Plan plan;
    plan.filter = [&](bool towardsServer, const Bytes& datagram) {
        if (towardsServer && (datagram[0] == 1 || datagram[0] == 9)) {
            std::lock_guard guard(lock);
            seen.push_back(datagram);
        }
        return false;
    };
    Link link(plan, 1);
    ASSERT_TRUE(link.connected);
    link.client.Connection()->SendReliableData(NumberedMessage(0, 1400));
    link.client.Connection()->SendReliableData(NumberedMessage(1, 1401));
    ASSERT_TRUE(WaitFor([&] { return link.server.ReliableCount() == 2; }));
    std::lock_guard guard(lock);
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0][0], 1);
    EXPECT_EQ(seen[0].size(), 11u + 1400u);
    EXPECT_EQ(seen[1][0], 9);
    EXPECT_EQ(seen[1].size(), 15u + 700u);
    EXPECT_EQ(seen[2].size(), 15u + 701u);
}

TEST(SessionReliableChannel, UnreliableDataOverwritesTheTypeByteAndArrives) {
    Link link({}, 3);
    ASSERT_TRUE(link.connected);
    Bytes package = {77, 1, 2, 3};
    link.client.Connection()->SendData(package);
    EXPECT_EQ(package[0], 0);
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard guard(link.server.lock);
        return !link.server.unreliable.empty();
    }));
    std::lock_guard guard(link.server.lock);
    EXPECT_EQ(link.server.unreliable[0], (Bytes{1, 2, 3}));
}

TEST(SessionReliableChannel, AFlippedBitInASealedPacketEndsTheSessionOnBothSides) {
    struct Case {
        std::uint8_t type;
        std::size_t size;
    };
    for (const Case& c : {Case{1, 40}, Case{9, 3000}}) {
        LossyProxy::Plan plan;
        std::atomic<bool> once{false};
        plan.corrupt = [&](bool towardsServer, const Bytes& datagram) {
            return towardsServer && datagram[0] == c.type && !once.exchange(true);
        };
        Link link(plan, 5);
        ASSERT_TRUE(link.connected);
        link.client.Connection()->SendReliableData(NumberedMessage(1, c.size));
        ASSERT_TRUE(link.server.WaitForDisconnect());
        ASSERT_TRUE(link.client.WaitForDisconnect());
        EXPECT_EQ(link.server.ReliableCount(), 0u);
        EXPECT_EQ(link.server.Disconnects()[0].type1, 0);
        EXPECT_EQ(link.server.Disconnects()[0].type2, c.type);
        EXPECT_EQ(link.client.Disconnects()[0].type1, 0);
        EXPECT_EQ(link.client.Disconnects()[0].type2, c.type);
    }
}

TEST(SessionLiveness, ASilentPeerIsDroppedAfterTenSecondsOnBothSides) {
    ManualNetClock clock;
    WireCounter wire;
    LossyProxy::Plan plan;
    // Pings and their answers are counted but never delivered, so that once the hand-shake is
    // done nothing is on its way that could be heard after the clock has moved.
    plan.filter = wire.Filter([](bool, const Bytes& datagram) { return !datagram.empty() && (datagram[0] == 3 || datagram[0] == 4); });
    Link link(plan, 9, &clock);
    ASSERT_TRUE(link.connected);
    wire.silent = true;
    // Each side pings on its first upkeep pass; while the clock stands still it pings no more.
    ASSERT_TRUE(WaitFor([&] { return wire.ClientPings() == 1 && wire.ServerPings() == 1; }));
    clock.Advance(10000);
    // A pass checks the silence before it pings, so a second ping from each side means that both
    // have looked at 10000 ms of silence.
    ASSERT_TRUE(WaitFor([&] { return wire.ClientPings() == 2 && wire.ServerPings() == 2; }));
    EXPECT_TRUE(link.client.Disconnects().empty()) << "10000 ms of silence is still alive";
    EXPECT_TRUE(link.server.Disconnects().empty()) << "10000 ms of silence is still alive";
    clock.Advance(1);
    ASSERT_TRUE(link.client.WaitForDisconnect());
    ASSERT_TRUE(link.server.WaitForDisconnect());
    for (auto* side : {&link.client, &link.server}) {
        EXPECT_EQ(side->Disconnects()[0].type1, 3);
        EXPECT_EQ(side->Disconnects()[0].type2, 3);
    }
}

TEST(SessionLiveness, APacketNeverAcknowledgedEndsWithItsCode) {
    struct Case {
        std::size_t size;
        std::uint8_t type;
        std::uint8_t code;
    };
    for (const Case& c : {Case{10, 1, 3}, Case{2000, 9, 6}}) {
        ManualNetClock clock;
        LossyProxy::Plan plan;
        plan.filter = [&](bool towardsServer, const Bytes& datagram) { return towardsServer && datagram[0] == c.type; };
        Link link(plan, 2, &clock);
        ASSERT_TRUE(link.connected);
        link.client.Connection()->SendReliableData(NumberedMessage(1, c.size));
        // The packet and the last word from the peer both date from the start. At exactly ten
        // seconds the packet counts as lost, while silence ends a session only after more than
        // ten: the first pass to see the new time must end it with the packet's code, on both sides.
        clock.Advance(10000);
        ASSERT_TRUE(link.client.WaitForDisconnect());
        EXPECT_EQ(link.client.Disconnects()[0].type1, 8);
        EXPECT_EQ(link.client.Disconnects()[0].type2, c.code);
        ASSERT_TRUE(link.server.WaitForDisconnect());
        EXPECT_EQ(link.server.Disconnects()[0].type1, 8);
        EXPECT_EQ(link.server.Disconnects()[0].type2, c.code);
    }
}

/// Pings a client from a socket of its own and waits for the answer. A client reads its
/// datagrams in order on one thread, so by then it has handled everything that reached it before.
bool HeardEverythingBefore(const platform::UdpAddress& client) {
    auto socket = *platform::UdpSocket::Open(0);
    const Bytes ping = {3, 99};
    socket.Send(client, ping);
    Bytes buffer(64);
    for (;;) {
        const auto got = socket.Receive(buffer, 8000);
        if (got.status != platform::UdpSocket::ReceiveStatus::Datagram) return false;
        if (got.size == 2 && buffer[0] == 4 && buffer[1] == 99) return true;
    }
}

TEST(SessionLiveness, PingAnswersSetTheAverageAboveItsFloor) {
    ManualNetClock clock;
    WireCounter wire;
    LossyProxy::Plan plan;
    plan.filter = wire.Filter();
    Link link(plan, 4, &clock);
    ASSERT_TRUE(link.connected);
    // The first ping leaves on the first upkeep pass, and each step just past the ping period
    // sends the next. The clock moves on only once the client has read the answer, so every round
    // trip takes no time on the clock: a sample of 5 ms, below the floor.
    auto connection = link.client.Connection();
    for (int step = 1; step <= 20 && connection->AveragePing() > 10; ++step) {
        ASSERT_TRUE(WaitFor([&] { return wire.Seen(false, 4) >= step; })) << "no answer to ping " << step;
        ASSERT_TRUE(HeardEverythingBefore(link.client.Address()));
        clock.Advance(1001);
    }
    ASSERT_TRUE(WaitFor([&] { return connection->AveragePing() < 500; }));
    EXPECT_GE(connection->AveragePing(), 10u);
    EXPECT_EQ(connection->AveragePing(), 10u) << "after four samples of 5 ms the trim drops the last start value";
}

TEST(SessionReliableChannel, SendsAfterTheEndDoNothing) {
    Link link({}, 6);
    ASSERT_TRUE(link.connected);
    auto connection = link.client.Connection();
    connection->Disconnect(7, 0);
    const auto sentAtEnd = link.client.transport->GetTraffic().datagramsSent;
    connection->SendReliableData(NumberedMessage(1, 10));
    Bytes package = {5, 5};
    connection->SendData(package);
    // Closing joins the send thread, so whatever the sends had handed it has left by now.
    link.client.transport->Close();
    EXPECT_EQ(link.client.transport->GetTraffic().datagramsSent, sentAtEnd);
    ASSERT_TRUE(link.server.WaitForDisconnect());
    EXPECT_EQ(link.server.ReliableCount(), 0u);
    EXPECT_FALSE(connection->IsActive());
}

}  // namespace
}  // namespace MyFramework::Network
