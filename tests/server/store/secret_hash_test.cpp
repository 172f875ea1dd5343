/*
 * Checks that a secret is kept as a salted hash of fixed size, and that SecretMatches accepts the
 * right secret and refuses altered, empty or shortened input.
 */
#include "server/store/secret_hash.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace server {
namespace {

TEST(SecretHash, TheRightSecretMatchesAndNothingElseDoes) {
    const std::vector<std::uint8_t> secret(32, 0x5a);
    const auto stored = HashSecret(secret);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->size(), kSecretHashBytes);
    EXPECT_TRUE(SecretMatches(secret, *stored));
    // The stored form does not hold the secret.
    EXPECT_EQ(std::search(stored->begin(), stored->end(), secret.begin(), secret.begin() + 8), stored->end());

    auto other = secret;
    other.back() ^= 1;
    EXPECT_FALSE(SecretMatches(other, *stored));
    EXPECT_FALSE(SecretMatches({}, *stored));
    EXPECT_FALSE(SecretMatches(secret, std::span(*stored).first(kSecretHashBytes - 1)));
    // One flipped bit beyond the first kSecretSaltBytes bytes must be enough to refuse the right
    // secret.
    auto flipped = *stored;
    flipped[kSecretSaltBytes + 3] ^= 0x80;
    EXPECT_FALSE(SecretMatches(secret, flipped));
}

TEST(SecretHash, EachHashHasItsOwnSalt) {
    const std::vector<std::uint8_t> secret(32, 7);
    const auto first = HashSecret(secret);
    const auto second = HashSecret(secret);
    ASSERT_TRUE(first && second);
    // Equal secrets give different stored forms, so a check has to go through SecretMatches and
    // not compare two hashes.
    EXPECT_NE(*first, *second);
    EXPECT_TRUE(SecretMatches(secret, *second));
}

}  // namespace
}  // namespace server
