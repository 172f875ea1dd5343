#include "platform/net/udp_socket.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace {

using platform::UdpAddress;
using platform::UdpSocket;
using Bytes = std::vector<std::uint8_t>;

struct Arrival {
    Bytes bytes;
    std::uint16_t senderPort;
};

/// Takes datagrams until `expected` have come, or until the socket stays silent for a while.
std::vector<Arrival> ReceiveAll(UdpSocket& socket, std::size_t expected, bool batched) {
    std::vector<Arrival> arrivals;
    UdpSocket::ReceiveBatch batch(8);
    Bytes buffer(65536);
    int silentWaits = 0;
    while (arrivals.size() < expected && silentWaits < 20) {
        if (batched) {
            UdpSocket::ReceiveStatus status;
            socket.ReceiveMany(batch, 100, status);
            for (const auto& datagram : batch.Datagrams()) arrivals.push_back({Bytes(datagram.bytes.begin(), datagram.bytes.end()), datagram.sender.port});
            silentWaits += status == UdpSocket::ReceiveStatus::Datagram ? 0 : 1;
        } else {
            const auto got = socket.Receive(buffer, 100);
            if (got.status != UdpSocket::ReceiveStatus::Datagram) {
                ++silentWaits;
                continue;
            }
            arrivals.push_back({Bytes(buffer.begin(), buffer.begin() + static_cast<std::ptrdiff_t>(got.size)), got.sender.port});
        }
    }
    return arrivals;
}

Bytes Numbered(std::size_t size, std::uint8_t number) {
    Bytes bytes(size, number);
    bytes[0] = static_cast<std::uint8_t>(size);
    return bytes;
}

// A batch mixes runs that the system may send as one (same target, same size, more than the
// most segments of one send), a lone shorter and a lone longer datagram, and another target in
// between. Each must arrive as the datagram it was, in order, whether the receiver takes them
// one by one or lets the system hand it runs as one buffer.
TEST(UdpSocket, BatchSendsArriveAsTheSameSeparateDatagramsInOrder) {
    for (const bool coalescing : {false, true}) {
        SCOPED_TRACE(coalescing ? "coalescing receiver" : "plain receiver");
        auto sender = *UdpSocket::Open(0);
        auto receiver = *UdpSocket::Open(0);
        auto other = *UdpSocket::Open(0);
        if (coalescing) receiver.EnableCoalescedReceive();
        const UdpAddress target = UdpAddress::Loopback(receiver.Port());
        const UdpAddress elsewhere = UdpAddress::Loopback(other.Port());

        std::vector<Bytes> toTarget;
        for (std::uint8_t i = 0; i < 70; ++i) toTarget.push_back(Numbered(43, i));
        toTarget.push_back(Numbered(20, 200));
        toTarget.push_back(Numbered(90, 201));
        for (std::uint8_t i = 0; i < 3; ++i) toTarget.push_back(Numbered(3, i));
        const Bytes toOther = Numbered(43, 99);

        std::vector<UdpSocket::Outgoing> batch;
        for (std::size_t i = 0; i < toTarget.size(); ++i) {
            batch.push_back({target, toTarget[i]});
            if (i == 10) batch.push_back({elsewhere, toOther});
        }
        ASSERT_EQ(sender.SendMany(batch), batch.size());

        const auto arrived = ReceiveAll(receiver, toTarget.size(), coalescing);
        ASSERT_EQ(arrived.size(), toTarget.size());
        for (std::size_t i = 0; i < arrived.size(); ++i) {
            EXPECT_EQ(arrived[i].bytes, toTarget[i]) << "datagram " << i;
            EXPECT_EQ(arrived[i].senderPort, sender.Port());
        }
        const auto atOther = ReceiveAll(other, 1, false);
        ASSERT_EQ(atOther.size(), 1u);
        EXPECT_EQ(atOther[0].bytes, toOther);
    }
}

}  // namespace
