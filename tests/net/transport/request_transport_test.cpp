/*
 * Drives the transport from outside over loopback sockets and checks what it answers, delivers and
 * reports. A Peer is a bare socket that plays the far side byte by byte, while a Receiver wraps a
 * real transport and records under a lock what its callback is given. Small builders make the
 * packets, so a test can send copies, odd orders or damage at will. Where timing matters, a
 * ManualNetClock is moved by hand between waits. A ping sent last marks the point where everything
 * before it has been handled, which lets a test show that something did not happen without
 * sleeping.
 */
#include "net/transport/request_transport.h"

#include <gtest/gtest.h>
#include <mutex>
#include <stdexcept>

#include "net/transport/packet_seal.h"
#include "net/transport/transport_test_support.h"
#include "platform/bytes/byte_reader.h"

namespace MyFramework::Network {
namespace {

using testing::Bytes;
using testing::WaitFor;

// A bare UDP socket on a port the system picks. It answers nothing by itself, so a test decides
// whether a packet is ever acknowledged.
struct Peer {
    platform::UdpSocket socket = *platform::UdpSocket::Open(0);
    platform::UdpAddress Address() const { return platform::UdpAddress::Loopback(socket.Port()); }
    std::optional<Bytes> Next(int waitMs = 2000) {
        Bytes buffer(5000);
        auto got = socket.Receive(buffer, waitMs);
        // A timeout and a receive error both come back as nullopt, so callers can't tell them
        // apart.
        if (got.status != platform::UdpSocket::ReceiveStatus::Datagram) return std::nullopt;
        buffer.resize(got.size);
        return buffer;
    }
    /// What has already come, without waiting.
    std::vector<Bytes> Drain() {
        std::vector<Bytes> all;
        while (auto next = Next(0)) all.push_back(*next);
        return all;
    }
    /// Pings `transport` and returns what comes back before the answer. The transport handles
    /// its datagrams in order on one thread, so all that the ones sent before the ping cause, to
    /// any endpoint, has left by then.
    std::vector<Bytes> UntilPingAnswer(const platform::UdpAddress& transport) {
        const Bytes ping = {3, 77}, answer = {4, 77};
        socket.Send(transport, ping);
        std::vector<Bytes> before;
        // Next() waits up to two seconds for each datagram. If the answer never comes, the loop
        // ends on nullopt, the test is marked failed, and what was gathered so far is still
        // returned.
        for (auto next = Next(); next; next = Next()) {
            if (*next == answer) return before;
            before.push_back(*next);
        }
        ADD_FAILURE() << "no answer to the ping";
        return before;
    }
};

/// A sealed connectionless message [8][id][C][data type][payload].
Bytes Message(std::int32_t id, std::uint8_t dataType, const Bytes& payload) {
    platform::ByteWriter writer;
    writer.U8(8);
    writer.I32(id);
    // Holds the place of C, the eight bytes at offsets 5 to 12; the packet is sealed only after
    // the payload is in.
    writer.U64(0);
    writer.U8(dataType);
    writer.Bytes(payload);
    Bytes packet = writer.Take();
    // The 4 matches the width of the id here; packets with an int16 id are sealed with 2.
    SealRequestPacket(packet, 4);
    return packet;
}

// A sealed part of a long message, [9][id][C][index][count][part], with a header of 1 + 4 + 8 + 2
// + 2 = 17 bytes. It has no data type field: that byte is the first one of the joined stream, so
// only part 0 carries it. Index and count are not checked, which lets a test build impossible
// ones.
Bytes Fragment(std::int32_t id, std::int16_t index, std::int16_t count, const Bytes& part) {
    platform::ByteWriter writer;
    writer.U8(9);
    writer.I32(id);
    writer.U64(0);
    writer.I16(index);
    writer.I16(count);
    writer.Bytes(part);
    Bytes packet = writer.Take();
    SealRequestPacket(packet, 4);
    return packet;
}

// A transport that keeps each delivered payload with its sender, both pushed under one lock so
// that equal indexes belong together. The callback is set in the constructor, but the test calls
// Start() itself, after any further setup.
struct Receiver {
    explicit Receiver(bool isServer, const NetClock* clock = nullptr) : transport({isServer, 0, std::nullopt, clock}) {
        transport.SetGetWithoutConnectionReliableDataCallback(
            [this](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address& from, const ReliableUdpClient::ConnectionPtr&) {
                std::lock_guard guard(lock);
                messages.emplace_back(payload.begin(), payload.end());
                senders.push_back(from.address.Endpoint());
            });
    }
    std::size_t Count() {
        std::lock_guard guard(lock);
        return messages.size();
    }
    platform::UdpAddress Address() const { return platform::UdpAddress::Loopback(transport.Port()); }
    std::mutex lock;
    std::vector<Bytes> messages;
    std::vector<platform::UdpAddress> senders;
    // Declared last, so it is built after the lock and the vectors its callback uses and destroyed
    // before them.
    ReliableUdpClient transport;
};

// Bytes that show misplaced data: 5, 18, 31 and so on, modulo 256. As 13 is odd, the values repeat
// only after 256 bytes, so a part shifted by anything but a multiple of 256 no longer compares
// equal.
Bytes Pattern(std::size_t size) {
    Bytes bytes(size);
    for (std::size_t i = 0; i < size; ++i) bytes[i] = static_cast<std::uint8_t>(i * 13 + 5);
    return bytes;
}

TEST(RequestTransport, AMessageArrivesOnceAndItsSenderHearsItWasTaken) {
    // An empty payload, both sides of the 1400 byte limit, and one that needs at least 72 parts.
    for (std::size_t size : {std::size_t{0}, std::size_t{1400}, std::size_t{1401}, std::size_t{100000}}) {
        ManualNetClock clock;
        Receiver server(true, &clock);
        Receiver client(false, &clock);
        server.transport.Start();
        client.transport.Start();
        std::atomic<int> complite{0}, error{0};
        client.transport.SendReliableDataWithoutConnect_new(MyIPEndPoint(server.Address()), Pattern(size), false,
                                                            [&] { ++error; }, [&] { ++complite; });
        // The first send tick comes when the transport starts, perhaps before the message was
        // queued; the next one sends it for sure (a second copy would only be acknowledged again).
        // The server acknowledges before it delivers, and once the client has answered a ping sent
        // after that, it has read the acknowledgements: the tick after finds the message taken.
        clock.Advance(500);
        ASSERT_TRUE(WaitFor([&] { return server.Count() == 1; })) << size;
        Peer().UntilPingAnswer(client.Address());
        clock.Advance(500);
        ASSERT_TRUE(WaitFor([&] { return complite.load() == 1; })) << size;
        // Checked again after completion, because the second tick may have sent a copy that must
        // not be delivered.
        ASSERT_EQ(server.Count(), 1u);
        EXPECT_EQ(server.messages[0], Pattern(size));
        EXPECT_EQ(server.senders[0], client.Address());
        EXPECT_EQ(error.load(), 0);
    }
}

TEST(RequestTransport, LongMessagesAreCutIntoEvenPartsOfAtMost1400Bytes) {
    ManualNetClock clock;
    Peer target;
    ReliableUdpClient client({false, 0, std::nullopt, &clock});
    client.Start();
    // With the data type byte the stream is 1402 bytes. Filling the first part up to 1400 would
    // leave a second of 2; the even cut gives 701 and 701.
    client.SendReliableDataWithoutConnect_new(MyIPEndPoint(target.Address()), Pattern(1401), false, {}, {});
    clock.Advance(500);
    auto first = target.Next();
    auto second = target.Next();
    ASSERT_TRUE(first && second);
    EXPECT_EQ((*first)[0], 9);
    EXPECT_EQ(first->size(), 17u + 701u);  // 1402 bytes with the data type byte
    EXPECT_EQ(second->size(), 17u + 701u);
}

TEST(RequestTransport, ATargetThatNeverAnswersGetsTenSendsThenTheError) {
    ManualNetClock clock;
    Peer target;
    ReliableUdpClient client({false, 0, std::nullopt, &clock});
    client.Start();
    std::atomic<int> error{0}, complite{0};
    client.SendReliableDataWithoutConnect_new(MyIPEndPoint(target.Address()), Pattern(8), false, [&] { ++error; }, [&] { ++complite; });
    // The clock moves on until the sender gives up; every send left before the error was reported.
    int sends = 0;
    // Each poll that finds no error moves the clock one send period further, so the test needs no
    // count of ticks. Once the error is seen, the clock stays where it is.
    ASSERT_TRUE(WaitFor([&] {
        sends += static_cast<int>(target.Drain().size());
        if (error.load() == 1) return true;
        clock.Advance(500);
        return false;
    }));
    // Picks up sends that landed after the last drain but before the error was seen.
    sends += static_cast<int>(target.Drain().size());
    EXPECT_EQ(sends, 10);
    EXPECT_EQ(complite.load(), 0);
}

/// The acknowledgement [10][id] of a whole message.
Bytes AcknowledgementOf(std::int32_t id) {
    platform::ByteWriter writer;
    writer.U8(10);
    writer.I32(id);
    return writer.Take();
}

/// The id of a sealed message as it went out.
std::int32_t MessageId(Bytes packet) {
    // A packet that does not unseal gives 0, which callers must not take for a real id. The packet
    // is taken by value, so the caller's copy stays sealed.
    if (!UnsealRequestPacket(packet, 4)) return 0;
    platform::ByteReader reader(packet);
    reader.Skip(1);
    return reader.I32();
}

TEST(RequestTransport, OnlyTheTargetCanAcknowledgeAMessageAndOnlyOnceItWasSent) {
    ManualNetClock clock;
    Peer target, stranger;
    ReliableUdpClient client({false, 0, std::nullopt, &clock});
    client.Start();
    std::atomic<int> complite{0};
    client.SendReliableDataWithoutConnect_new(MyIPEndPoint(target.Address()), Pattern(8), false, {}, [&] { ++complite; });
    clock.Advance(500);
    const auto first = target.Next();
    ASSERT_TRUE(first);
    // Read from the wire, since the send call is not asked for an id. The test relies on the next
    // message getting id + 1.
    const std::int32_t id = MessageId(*first);
    const platform::UdpAddress clientAddress = platform::UdpAddress::Loopback(client.Port());

    // Another endpoint acknowledges it, and the target acknowledges the next message in advance.
    stranger.socket.Send(clientAddress, AcknowledgementOf(id));
    target.socket.Send(clientAddress, AcknowledgementOf(id + 1));
    // Sent after both acknowledgements, so its answer shows that the client has read them before
    // the clock moves on.
    stranger.UntilPingAnswer(clientAddress);
    clock.Advance(500);
    ASSERT_TRUE(target.Next()) << "the message is sent again: the stranger's word does not count";
    EXPECT_EQ(complite.load(), 0);

    // The next message goes out although its id was "acknowledged" before it existed.
    client.SendReliableDataWithoutConnect_new(MyIPEndPoint(target.Address()), Pattern(9), false, {}, [&] { ++complite; });
    bool sawSecond = false;
    ASSERT_TRUE(WaitFor([&] {
        // Repeats of the first message are still arriving, so the id has to be compared, not just
        // the arrival of a packet.
        for (const Bytes& packet : target.Drain()) sawSecond = sawSecond || MessageId(packet) == id + 1;
        if (sawSecond) return true;
        clock.Advance(500);
        return false;
    }));
    EXPECT_EQ(complite.load(), 0);

    // The target's own acknowledgements complete both.
    target.socket.Send(clientAddress, AcknowledgementOf(id));
    target.socket.Send(clientAddress, AcknowledgementOf(id + 1));
    // Both acknowledgements must have been read before the tick below, which is the one that finds
    // the messages taken.
    target.UntilPingAnswer(clientAddress);
    clock.Advance(500);
    EXPECT_TRUE(WaitFor([&] { return complite.load() == 2; }));
}

TEST(RequestTransport, CopiesAreAcknowledgedEachTimeAndDeliveredOnce) {
    Receiver server(true);
    server.transport.Start();
    Peer peer;
    const Bytes packet = Message(5, 3, {1, 2, 3});
    for (int i = 0; i < 3; ++i) peer.socket.Send(server.Address(), packet);
    int acknowledgements = 0;
    for (int i = 0; i < 3; ++i) {
        auto answer = peer.Next();
        ASSERT_TRUE(answer);
        // The id follows the type byte in little-endian order: 5 is sent as 5, 0, 0, 0.
        EXPECT_EQ(*answer, (Bytes{10, 5, 0, 0, 0}));
        ++acknowledgements;
    }
    EXPECT_EQ(acknowledgements, 3);
    // Needs no wait: a message is acknowledged only after its callback has returned, so three
    // answers mean that the delivery is over.
    EXPECT_EQ(server.Count(), 1u);
}

TEST(RequestTransport, DamagedOrMalformedPacketsAreNeitherAcknowledgedNorDelivered) {
    Receiver server(true);
    server.transport.Start();
    Peer peer;
    Bytes damaged = Message(6, 3, {1, 2, 3});
    // Offset 9 lies inside C, so id, data type and payload are intact and only the seal no longer
    // fits.
    damaged[9] ^= 0x10;
    // Besides the damaged packet, the list has packets that end before their fields do, and two
    // well-sealed fragments that can only be refused for their numbers: index 3 of 2 parts, and a
    // count of 0.
    for (const Bytes& junk : {damaged, Bytes{8}, Bytes{8, 1, 2}, Bytes{9, 1, 0, 0, 0}, Fragment(7, 3, 2, {1}), Fragment(7, 0, 0, {1}),
                              Bytes{10}, Bytes{11, 0, 0}, Bytes{12, 1}, Bytes{13}}) {
        peer.socket.Send(server.Address(), junk);
    }
    // The answer also shows that the receiving thread is still running after all the junk.
    EXPECT_TRUE(peer.UntilPingAnswer(server.Address()).empty());
    EXPECT_EQ(server.Count(), 0u);
}

TEST(RequestTransport, FragmentsInAnyOrderWithCopiesMakeOneMessage) {
    Receiver server(true);
    server.transport.Start();
    Peer peer;
    const Bytes stream = [] {
        // The joined stream starts with the data type byte, so it is 2001 bytes long and is cut
        // into 1001 and 1000.
        Bytes s = {3};
        auto p = Pattern(2000);
        s.insert(s.end(), p.begin(), p.end());
        return s;
    }();
    const Bytes a(stream.begin(), stream.begin() + 1001), b(stream.begin() + 1001, stream.end());
    // The last part comes first and each part comes twice. The third packet completes the message,
    // so the fourth is a copy for a message already delivered; it must be acknowledged but not
    // start a new one.
    for (const Bytes& packet : {Fragment(9, 1, 2, b), Fragment(9, 1, 2, b), Fragment(9, 0, 2, a), Fragment(9, 0, 2, a)}) {
        peer.socket.Send(server.Address(), packet);
    }
    const auto acknowledgements = peer.UntilPingAnswer(server.Address());
    ASSERT_EQ(acknowledgements.size(), 4u);  // every copy acknowledged
    // Laid out as [11][int32 id][int16 index]: message 9, part 1. Entry 2 below is the first
    // answer for part 0.
    EXPECT_EQ(acknowledgements[0], (Bytes{11, 9, 0, 0, 0, 1, 0}));
    EXPECT_EQ(acknowledgements[2], (Bytes{11, 9, 0, 0, 0, 0, 0}));
    ASSERT_EQ(server.Count(), 1u);
    EXPECT_EQ(server.messages[0], Pattern(2000));
}

TEST(RequestTransport, AMessageIsAcknowledgedOnlyOnceItsCallbackHasTakenIt) {
    // The callback refuses the first delivery of each message (as a store that cannot commit
    // does): nothing is acknowledged then, and the repeat is delivered and acknowledged.
    ReliableUdpClient server({true, 0, std::nullopt, nullptr});
    std::mutex lock;
    std::vector<Bytes> taken;
    int refusals = 0;
    server.SetGetWithoutConnectionReliableDataCallback(
        [&](std::span<const std::uint8_t> payload, const ReliableUdpClient::Address&, const ReliableUdpClient::ConnectionPtr&) {
            std::lock_guard guard(lock);
            // Calls 0 and 2 throw, calls 1 and 3 store. This fits one refusal per message only as
            // long as a message already taken never reaches the callback again.
            if (refusals++ % 2 == 0) throw std::runtime_error("not now");
            taken.emplace_back(payload.begin(), payload.end());
        });
    server.Start();
    const auto address = platform::UdpAddress::Loopback(server.Port());
    Peer peer;
    const Bytes single = Message(5, 3, {1, 2, 3});
    peer.socket.Send(address, single);
    // Waiting for the ping here makes sure the refusal has happened before the repeat is sent.
    EXPECT_TRUE(peer.UntilPingAnswer(address).empty());
    peer.socket.Send(address, single);
    EXPECT_EQ(peer.UntilPingAnswer(address), (std::vector<Bytes>{{10, 5, 0, 0, 0}}));

    const Bytes stream = [] {
        Bytes s = {3};
        auto p = Pattern(2000);
        s.insert(s.end(), p.begin(), p.end());
        return s;
    }();
    const Bytes a(stream.begin(), stream.begin() + 1001), b(stream.begin() + 1001, stream.end());
    peer.socket.Send(address, Fragment(9, 1, 2, b));
    peer.socket.Send(address, Fragment(9, 0, 2, a));
    // The first part is acknowledged at once; the completing one is refused with the message.
    EXPECT_EQ(peer.UntilPingAnswer(address), (std::vector<Bytes>{{11, 9, 0, 0, 0, 1, 0}}));
    // Only part 0 is sent again. The message can be completed only if part 1, already acknowledged
    // and so not repeated by a sender, was kept through the refusal.
    peer.socket.Send(address, Fragment(9, 0, 2, a));
    EXPECT_EQ(peer.UntilPingAnswer(address), (std::vector<Bytes>{{11, 9, 0, 0, 0, 0, 0}}));
    std::lock_guard guard(lock);
    ASSERT_EQ(taken.size(), 2u);
    EXPECT_EQ(taken[0], (Bytes{1, 2, 3}));
    EXPECT_EQ(taken[1], Pattern(2000));
}

TEST(RequestTransport, AClientTakesRepliesOnlyFromEndpointsItAsked) {
    ManualNetClock clock;
    Receiver client(false, &clock);
    client.transport.Start();
    Peer asked, stranger;
    // Makes this endpoint one the client has asked. No acknowledgement is needed, and the clock
    // never has to move.
    client.transport.SendReliableDataWithoutConnect_new(MyIPEndPoint(asked.Address()), Bytes{1}, false, {}, {});
    // Goes out first and with the same id as the real reply. If it were taken, it would be the
    // first message, or the real one would look like its copy.
    stranger.socket.Send(client.Address(), Message(1, 3, {6, 6}));
    asked.socket.Send(client.Address(), Message(1, 3, {7, 7}));
    ASSERT_TRUE(WaitFor([&] { return client.Count() == 1; }));
    EXPECT_EQ(client.messages[0], (Bytes{7, 7}));
    EXPECT_TRUE(stranger.UntilPingAnswer(client.Address()).empty());
}

// Asks a relay to pass a packet on: [12][target][inner]. The wrapper has no seal of its own; the
// inner packet keeps the one it was built with.
Bytes RelayRequest(const platform::UdpAddress& target, const Bytes& inner) {
    platform::ByteWriter writer;
    writer.U8(12);
    MyIPEndPoint::WriteBytes(target, writer);
    writer.Bytes(inner);
    return writer.Take();
}

TEST(RequestTransport, AServerRelaysOnlyToTargetsItKnows) {
    Receiver relay(true);
    Peer known, unknown, sender;
    relay.transport.SetRelayTargets([&](const platform::UdpAddress& target) { return target == known.Address(); });
    relay.transport.Start();
    const Bytes inner = Message(3, 3, {4});
    // The refused request goes first, so it can't be overlooked as merely late once the second one
    // has been forwarded.
    sender.socket.Send(relay.Address(), RelayRequest(unknown.Address(), inner));
    sender.socket.Send(relay.Address(), RelayRequest(known.Address(), inner));
    auto forwarded = known.Next();
    ASSERT_TRUE(forwarded);
    platform::ByteReader reader(*forwarded);
    // The relay swaps type 12 for 13 and the target for the address the request came from, and
    // passes the inner packet on unchanged.
    EXPECT_EQ(reader.U8(), 13);
    EXPECT_EQ(MyIPEndPoint::FromBytes(reader), sender.Address());
    EXPECT_EQ(reader.CopyBytes(reader.Remaining()), inner);
    // Only the wait matters here. Drain() does not wait, so an empty result means something only
    // after the relay has handled both requests.
    sender.UntilPingAnswer(relay.Address());
    EXPECT_TRUE(unknown.Drain().empty());
}

TEST(RequestTransport, RelayedPacketsCountOnlyFromTrustedRelays) {
    Receiver client(false);
    Peer relay, stranger, origin;
    client.transport.SetRelays({relay.Address()});
    client.transport.Start();
    // The origin is asked first, so its reply is welcome and the only thing left to decide is who
    // relayed it.
    client.transport.SendReliableDataWithoutConnect_new(MyIPEndPoint(origin.Address()), Bytes{1}, false, {}, {});
    platform::ByteWriter relayed;
    relayed.U8(13);
    MyIPEndPoint::WriteBytes(origin.Address(), relayed);
    relayed.Bytes(Message(1, 3, {9}));
    // The very bytes that the relay sends below, so the sending endpoint alone makes the
    // difference.
    stranger.socket.Send(client.Address(), relayed.Data());
    // A relay request sent to a client, which must neither forward it nor take the message inside.
    stranger.socket.Send(client.Address(), RelayRequest(origin.Address(), Message(2, 3, {9})));
    relay.socket.Send(client.Address(), relayed.Data());
    ASSERT_TRUE(WaitFor([&] { return client.Count() == 1; }));
    // The recorded sender is the address inside the wrapper, not the relay that the datagram came
    // from.
    EXPECT_EQ(client.senders[0], origin.Address());
    // The acknowledgement goes back through the relay, addressed to the first sender.
    auto ack = relay.Next();
    ASSERT_TRUE(ack);
    EXPECT_EQ((*ack)[0], 12);
    EXPECT_TRUE(stranger.UntilPingAnswer(client.Address()).empty());
}

TEST(RequestTransport, CloseDropsQueuedMessagesWithoutCallbacks) {
    ManualNetClock clock;
    Peer target;
    std::atomic<int> calls{0};
    {
        ReliableUdpClient client({false, 0, std::nullopt, &clock});
        client.Start();
        client.SendReliableDataWithoutConnect_new(MyIPEndPoint(target.Address()), Bytes{1}, false, [&] { ++calls; }, [&] { ++calls; });
        client.Close();
        // A second Close() must do no harm; the destructor follows right after it.
        client.Close();
    }
    // Read after the client is destroyed. The counter lives outside that scope, so a callback made
    // during Close() or destruction would be counted too.
    EXPECT_EQ(calls.load(), 0);
}

TEST(RequestTransport, AServerOpensAReceiveOnlyConnectionOnRequest) {
    ManualNetClock clock;
    ReliableUdpClient server({true, 0, std::nullopt, &clock});
    std::mutex lock;
    std::vector<Bytes> reliable;
    std::vector<std::pair<int, int>> ends;
    std::atomic<int> opened{0};
    server.SetConnectionCallbacks([&](const ReliableUdpClient::ConnectionPtr&) { ++opened; },
                                  [&](const ReliableUdpClient::ConnectionPtr&, std::uint8_t t1, std::uint8_t t2) {
                                      std::lock_guard guard(lock);
                                      ends.emplace_back(t1, t2);
                                  },
                                  {},
                                  [&](std::span<const std::uint8_t> data, const ReliableUdpClient::ConnectionPtr&) {
                                      std::lock_guard guard(lock);
                                      reliable.emplace_back(data.begin(), data.end());
                                  });
    server.Start();
    Peer peer;
    const auto address = platform::UdpAddress::Loopback(server.Port());
    // Data type 1 with an empty payload is the request that opens the connection.
    peer.socket.Send(address, Message(0, 1, {}));
    ASSERT_TRUE(WaitFor([&] { return opened.load() == 1; }));
    // Reliable data inside the connection: [1][int16 id][C][payload], ids from -32768.
    for (std::int16_t id : {std::int16_t{-32767}, std::int16_t{-32768}}) {
        // The id goes low byte first: -32767 is 0x8001, sent as 01 80. Eight zero bytes hold the
        // place of C, and the payload is the low byte of the id.
        Bytes packet = {1, static_cast<std::uint8_t>(id), static_cast<std::uint8_t>(static_cast<std::uint16_t>(id) >> 8), 0, 0, 0, 0, 0, 0, 0, 0,
                        static_cast<std::uint8_t>(id & 0xFF)};
        SealRequestPacket(packet, 2);
        peer.socket.Send(address, packet);
    }
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard guard(lock);
        return reliable.size() == 2;
    }));
    // Delivery follows the ids, not the arrival: -32768 carries 0x00 and comes first, -32767
    // carries 0x01.
    EXPECT_EQ(reliable[0], (Bytes{0x00}));
    EXPECT_EQ(reliable[1], (Bytes{0x01}));
    // The peer stays silent while the clock jumps, which ends the connection with the pair 3, 3.
    clock.Advance(5001);
    ASSERT_TRUE(WaitFor([&] {
        std::lock_guard guard(lock);
        return !ends.empty();
    }));
    EXPECT_EQ(ends[0], (std::pair<int, int>{3, 3}));
    // Read without a wait, so the connection must have left the count by the time the callback
    // reports its end.
    EXPECT_EQ(server.ConnectionCount(), 0u);
}

}  // namespace
}  // namespace MyFramework::Network
