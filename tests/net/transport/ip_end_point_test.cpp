/*
 * Checks the comparison, hash and byte form of an endpoint, including byte forms that must be
 * refused.
 */
#include "net/transport/ip_end_point.h"

#include <gtest/gtest.h>

namespace MyFramework::Network {
namespace {

TEST(MyIPEndPoint, EqualityAndHashFollowPortAndAddressBytes) {
    const MyIPEndPoint a("10.0.0.1", 20021), b("10.0.0.1", 20021), otherPort("10.0.0.1", 20022), v6("::ffff:10.0.0.1", 20021);
    EXPECT_EQ(a, b);
    EXPECT_EQ(a.GetHashCode(), b.GetHashCode());
    // The port plus each address byte times its position: 20021 + 3 = 20024.
    EXPECT_EQ(a.GetHashCode(), 20021 + 0 * 10 + 1 * 0 + 2 * 0 + 3 * 1);
    EXPECT_FALSE(a == otherPort);
    // The mapped form has 16 address bytes, not 4, so it differs although it names the same host.
    EXPECT_FALSE(a == v6);
    EXPECT_THROW(MyIPEndPoint("lobby.example", 1), std::invalid_argument);
}

TEST(MyIPEndPoint, ByteFormIsPortLengthAndAddress) {
    const auto bytes = MyIPEndPoint::ToBytes(MyIPEndPoint("1.2.3.4", 20021).Endpoint());
    // The port is four bytes, low byte first: 20021 is 0x4E35. A length byte and the address
    // follow.
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{0x35, 0x4E, 0, 0, 4, 1, 2, 3, 4}));
    platform::ByteReader reader(bytes);
    EXPECT_EQ(MyIPEndPoint::FromBytes(reader), MyIPEndPoint("1.2.3.4", 20021).Endpoint());
    EXPECT_TRUE(reader.AtEnd());
}

TEST(MyIPEndPoint, BadByteFormsAreRefused) {
    // In turn: a length of 5, which fits neither IPv4 nor IPv6; a length of 4 with two bytes
    // present; and port 65536, one past the largest.
    for (const std::vector<std::uint8_t>& bad : {std::vector<std::uint8_t>{0x35, 0x4E, 0, 0, 5, 1, 2, 3, 4, 5},
                                                 std::vector<std::uint8_t>{0x35, 0x4E, 0, 0, 4, 1, 2},
                                                 std::vector<std::uint8_t>{0, 0, 1, 0, 4, 1, 2, 3, 4}}) {
        platform::ByteReader reader(bad);
        EXPECT_THROW(MyIPEndPoint::FromBytes(reader), platform::ByteReadError);
    }
}

}  // namespace
}  // namespace MyFramework::Network
