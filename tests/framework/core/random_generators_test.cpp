/*
 * Pins the three random generators to known output, since the same seed has to give the same
 * results everywhere. MyRandom is an object with its own state, FastRandom walks a fixed table,
 * and RandomGenerate offers static calls over one current generator that a caller can take out and
 * put back.
 */
#include "framework/core/fast_random.h"
#include "framework/core/my_random.h"
#include "framework/core/random_generate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

using namespace MyFramework;

namespace {
// Takes the generator by reference, so the draws advance the caller's own sequence.
std::vector<float> Draws(MyRandom& random, int count) {
    std::vector<float> draws;
    for (int i = 0; i < count; ++i) draws.push_back(random.NextDouble());
    return draws;
}
}  // namespace

TEST(MyRandom, KnownSeedsGiveKnownDraws) {
    struct Case {
        std::int32_t seed;
        std::vector<float> draws;
    };
    const Case cases[] = {
        {0, {0.72623599f}},
        {123456, {0.26582915f, 0.10617749f, 0.029374795f}},
    };
    for (const auto& c : cases) {
        MyRandom random(c.seed);
        const auto draws = Draws(random, static_cast<int>(c.draws.size()));
        for (std::size_t i = 0; i < draws.size(); ++i) EXPECT_FLOAT_EQ(draws[i], c.draws[i]) << c.seed << " draw " << i;
    }
}

TEST(MyRandom, SeedsAloneDecideTheSequence) {
    MyRandom a(77);
    MyRandom b(77);
    MyRandom other(78);
    for (int i = 0; i < 1000; ++i) {
        // Drawing from a third generator in between shows that instances share no state.
        other.NextDouble();
        ASSERT_EQ(a.NextDouble(), b.NextDouble());
    }
    // The extreme seeds are well defined too.
    MyRandom lowest(INT32_MIN);
    MyRandom highest(INT32_MAX);
    // INT32_MIN has no positive counterpart in 32 bits, so it needs a case of its own. It is
    // expected to draw the same first value as INT32_MAX.
    EXPECT_EQ(lowest.NextDouble(), highest.NextDouble());
}

TEST(FastRandom, TheTableAndTheSeededWalk) {
    EXPECT_FLOAT_EQ(FastRandom::TableAt(0), 0.61609828f);
    EXPECT_FLOAT_EQ(FastRandom::TableAt(1), 0.64015174f);
    EXPECT_FLOAT_EQ(FastRandom::TableAt(2), 0.27597806f);
    float lowest = 1.0f;
    float highest = 0.0f;
    for (int i = 0; i < FastRandom::kTableSize; ++i) {
        lowest = std::min(lowest, FastRandom::TableAt(i));
        highest = std::max(highest, FastRandom::TableAt(i));
    }
    EXPECT_NEAR(lowest, 7.39e-06f, 0.01e-06f);
    EXPECT_NEAR(highest, 0.99998045f, 1e-7f);

    struct Case {
        std::int32_t seed;
        std::vector<int> positions;
    };
    // The step depends on the seed: 115 moves up by 116 a draw (231, 347, 463), while 0 moves down
    // by 115 (65421, 65306, 65191).
    const Case cases[] = {
        {0, {65421, 65306, 65191}},
        {115, {231, 347, 463}},
        {-1, {65419}},
    };
    for (const auto& c : cases) {
        FastRandom::SET_SEED(c.seed);
        for (int position : c.positions) EXPECT_EQ(FastRandom::Value(), FastRandom::TableAt(position)) << c.seed;
    }
}

TEST(RandomGenerate, StarNamesAndRanges) {
    RandomGenerate::SetSeed(123456);
    EXPECT_EQ(RandomGenerate::StarName(), "GC21A0");

    RandomGenerate::SetSeed(5);
    for (int i = 0; i < 10000; ++i) {
        const int value = RandomGenerate::Range(0, 10);
        ASSERT_GE(value, 0);
        ASSERT_LT(value, 10);
        const int inverse = RandomGenerate::RangeInverse(5);
        // The argument bounds both sides, with the upper end left out: 5 gives -5 to 4.
        ASSERT_GE(inverse, -5);
        ASSERT_LE(inverse, 4);
    }
}

TEST(RandomGenerate, ACallerCanReseedAndPutTheGeneratorBack) {
    RandomGenerate::SetSeed(42);
    // The second draw of seed 42, worked out on a separate generator.
    const float expected = [] {
        MyRandom reference(42);
        reference.NextDouble();
        return reference.NextDouble();
    }();
    RandomGenerate::Value();
    // Taken after one draw, so putting it back must restore the position in the sequence and not
    // just the seed. The reseeding and colour draws below must leave it untouched.
    const auto kept = RandomGenerate::GetRandom();
    RandomGenerate::SetSeed(1000);
    RandomGenerate::GenPastelColor();
    RandomGenerate::SetRandom(kept);
    EXPECT_EQ(RandomGenerate::Value(), expected);
}
