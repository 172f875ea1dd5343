#include "platform/crypto/des_cbc.h"

#include <gtest/gtest.h>

using platform::DesCbcDecrypt;
using platform::DesCbcEncrypt;
using platform::DesKey;

namespace {
const DesKey kKey{0x13, 0x34, 0x57, 0x79, 0x9B, 0xBC, 0xDF, 0xF1};
const DesKey kZeroIv{};
}  // namespace

TEST(DesCbc, MatchesTheClassicVectorAndPadsAWholeBlock) {
    const std::vector<std::uint8_t> plain{0x01, 0x23, 0x45, 0x67, 0x89, 0xAB, 0xCD, 0xEF};
    const auto cipher = DesCbcEncrypt(kKey, kZeroIv, plain);
    ASSERT_EQ(cipher.size(), 16u);  // a full block of padding follows a whole block
    const std::vector<std::uint8_t> firstBlock(cipher.begin(), cipher.begin() + 8);
    EXPECT_EQ(firstBlock, (std::vector<std::uint8_t>{0x85, 0xE8, 0x13, 0x54, 0x0F, 0x0A, 0xB4, 0x05}));
    EXPECT_EQ(DesCbcDecrypt(kKey, kZeroIv, cipher), plain);
}

TEST(DesCbc, RoundTripsEveryLengthAroundABlock) {
    const DesKey iv{1, 2, 3, 4, 5, 6, 7, 8};
    for (std::size_t length = 0; length <= 17; ++length) {
        std::vector<std::uint8_t> plain(length, static_cast<std::uint8_t>(length));
        const auto cipher = DesCbcEncrypt(kKey, iv, plain);
        EXPECT_EQ(cipher.size(), (length / 8 + 1) * 8) << length;
        EXPECT_EQ(DesCbcDecrypt(kKey, iv, cipher), plain) << length;
    }
}

TEST(DesCbc, RefusesBrokenLengthsAndForeignKeys) {
    const std::vector<std::uint8_t> plain(30, 0x41);
    auto cipher = DesCbcEncrypt(kKey, kZeroIv, plain);
    EXPECT_FALSE(DesCbcDecrypt(kKey, kZeroIv, {}).has_value());
    EXPECT_FALSE(DesCbcDecrypt(kKey, kZeroIv, std::span(cipher).first(cipher.size() - 1)).has_value());
    const DesKey otherKey{0x0E, 0x32, 0x92, 0x32, 0xEA, 0x6D, 0x0D, 0x73};
    const auto wrong = DesCbcDecrypt(otherKey, kZeroIv, cipher);
    EXPECT_TRUE(!wrong.has_value() || *wrong != plain);
}
