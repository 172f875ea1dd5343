/*
 * Checks that reseeding the shared generator repeats its sequence, and that float and integer
 * draws include the lower bound but not the upper.
 */
#include "framework/core/platform_random.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace MyFramework {
namespace {

TEST(PlatformRandom, ASeedRepeatsTheSequenceAndDrawsStayInTheirRanges) {
    auto draw = [] {
        std::vector<float> values;
        for (int i = 0; i < 50; ++i) values.push_back(PlatformRandom::Value());
        return values;
    };
    PlatformRandom::Seed(42);
    const std::vector<float> first = draw();
    PlatformRandom::Seed(42);
    EXPECT_EQ(draw(), first);

    std::set<std::int32_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const float value = PlatformRandom::Value();
        ASSERT_GE(value, 0.0f);
        ASSERT_LT(value, 1.0f);
        const float ranged = PlatformRandom::Range(-45.0f, 45.0f);
        ASSERT_GE(ranged, -45.0f);
        ASSERT_LT(ranged, 45.0f);
        // Integer arguments pick the integer overload. With 2,000 draws over three values, each is
        // practically certain to turn up.
        seen.insert(PlatformRandom::Range(1, 4));
    }
    EXPECT_EQ(seen, (std::set<std::int32_t>{1, 2, 3})) << "the upper end is left out";
    EXPECT_EQ(PlatformRandom::Range(5, 5), 5);
    // An empty or reversed range answers its first bound instead of failing.
    EXPECT_EQ(PlatformRandom::Range(5, 2), 5);
}

}  // namespace
}  // namespace MyFramework
