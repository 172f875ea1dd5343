/*
 * Seals and unseals one session packet and one request packet, each held as a fixed plain form.
 * Both operations work in place on the vector, so the tests take a fresh copy whenever they need
 * the earlier bytes again. The number passed along, 3 for session packets and 4 for requests, is
 * the same for sealing and unsealing.
 */
#include "net/transport/packet_seal.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace MyFramework::Network {
namespace {

std::vector<std::uint8_t> Bytes(std::initializer_list<int> values) {
    std::vector<std::uint8_t> bytes;
    for (int v : values) bytes.push_back(static_cast<std::uint8_t>(v));
    return bytes;
}

// Two digits per byte, high half first, so a mismatch prints as readable text.
std::string Hex(const std::vector<std::uint8_t>& bytes) {
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (auto b : bytes) {
        text += digits[b >> 4];
        text += digits[b & 15];
    }
    return text;
}

std::vector<std::uint8_t> SessionPlain() { return Bytes({1, 0, 0x80, 0, 0, 0, 0, 0, 0, 0, 0, 7, 0, 0xff, 2, 5, 0}); }
std::vector<std::uint8_t> RequestPlain() { return Bytes({8, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 3, 0x61, 0x62, 0x63}); }

// A round trip would still pass if sealing and unsealing changed together, so the exact bytes are
// pinned here. The length stays at 17 and the first byte is unchanged.
TEST(PacketSeal, SessionAndRequestVectorsSealToTheAgreedBytes) {
    auto session = SessionPlain();
    SealSessionPacket(session, 3);
    EXPECT_EQ(Hex(session), "0134f85a6796799ec3e80e3a587ca4ccec");

    auto request = RequestPlain();
    SealRequestPacket(request, 4);
    EXPECT_EQ(Hex(request), "083578a0c5186f3a5a7fa4c9ee179ac0e6");
}

TEST(PacketSeal, UnsealRestoresThePlainPacket) {
    auto session = SessionPlain();
    SealSessionPacket(session, 3);
    ASSERT_TRUE(UnsealSessionPacket(session, 3));
    EXPECT_EQ(session, SessionPlain());

    auto request = RequestPlain();
    SealRequestPacket(request, 4);
    ASSERT_TRUE(UnsealRequestPacket(request, 4));
    EXPECT_EQ(request, RequestPlain());
}

TEST(PacketSeal, EveryFlippedBitBehindTheTypeByteIsSeen) {
    auto sealedSession = SessionPlain();
    SealSessionPacket(sealedSession, 3);
    auto sealedRequest = RequestPlain();
    SealRequestPacket(sealedRequest, 4);
    // Starts at 1 because the type byte stays in the clear and is left out of this promise. Both
    // packets are 17 bytes long, so one index serves both: 16 bytes of 8 bits give 128 flips for
    // each.
    for (std::size_t byte = 1; byte < sealedSession.size(); ++byte) {
        for (int bit = 0; bit < 8; ++bit) {
            auto session = sealedSession;
            session[byte] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_FALSE(UnsealSessionPacket(session, 3)) << "session byte " << byte << " bit " << bit;
            auto request = sealedRequest;
            request[byte] ^= static_cast<std::uint8_t>(1 << bit);
            EXPECT_FALSE(UnsealRequestPacket(request, 4)) << "request byte " << byte << " bit " << bit;
        }
    }
}

TEST(PacketSeal, SamePayloadWithAnotherIdLooksDifferentAndKeepsItsType) {
    auto first = SessionPlain();
    auto second = SessionPlain();
    second[1] = 1;
    SealSessionPacket(first, 3);
    SealSessionPacket(second, 3);
    // The plain packets differ only in byte 1 and are equal from byte 11 on, so a difference there
    // after sealing must stem from that one byte.
    EXPECT_NE(std::vector(first.begin() + 11, first.end()), std::vector(second.begin() + 11, second.end()));
    EXPECT_EQ(first[0], 1);
    EXPECT_EQ(second[0], 1);
}

TEST(PacketSeal, PacketsTooShortForTheChecksumFail) {
    auto shortPacket = Bytes({1, 0, 0x80, 1, 2});
    // Five bytes cannot hold the checksum, so unsealing must report failure and not read past the
    // end.
    EXPECT_FALSE(UnsealSessionPacket(shortPacket, 3));
    EXPECT_FALSE(UnsealRequestPacket(shortPacket, 4));
}

}  // namespace
}  // namespace MyFramework::Network
