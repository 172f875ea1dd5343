/*
 * Checks the random source by property, not by fixed values: equal seeds give equal runs, and
 * draws stay in half-open ranges.
 */
#include "framework/core/unseeded_random.h"

#include <gtest/gtest.h>

#include <vector>

using MyFramework::UnseededRandom;

TEST(UnseededRandom, ASeededRunRepeatsAndEveryDrawStaysInItsRange) {
    // Seeds inside the lambda, so each call starts from the same state.
    auto run = [] {
        UnseededRandom::SeedForTests(11);
        std::vector<float> draws;
        for (int i = 0; i < 200; ++i) draws.push_back(UnseededRandom::Value());
        return draws;
    };
    const auto first = run();
    EXPECT_EQ(run(), first);
    for (float v : first) {
        EXPECT_GE(v, 0.0f);
        EXPECT_LT(v, 1.0f);
    }
    for (int i = 0; i < 200; ++i) {
        const std::int32_t n = UnseededRandom::Range(-3, 4);
        EXPECT_GE(n, -3);
        EXPECT_LT(n, 4);
        const float f = UnseededRandom::Range(2.0f, 2.5f);
        EXPECT_GE(f, 2.0f);
        EXPECT_LT(f, 2.5f);
    }
    // An empty or reversed range yields its lower bound.
    EXPECT_EQ(UnseededRandom::Range(5, 5), 5);
    EXPECT_EQ(UnseededRandom::Range(5, 1), 5);
}
