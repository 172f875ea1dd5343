/*
 * Checks that a decor draw depends on its seed alone, so that machines given one seed agree. The
 * Describe overloads turn a draw into text with its floats as raw bits, which makes string
 * equality mean exact equality. That text is compared within one process, and as a digest between
 * this process and a child started from the same executable. The remaining tests sweep fixed seeds
 * and check ranges, counts and the shuffle, so their results repeat from run to run.
 */
#include "multiplayer/match/decor_draws.h"

#include <cstdlib>
#include <cstring>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "framework/core/random_generate.h"
#include "support/child_process.h"

namespace vantrel::multiplayer {
namespace {

using MyFramework::RandomGenerate;

std::string Bits(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    std::ostringstream out;
    out << std::hex << bits << ' ';
    return out.str();
}

std::string Bits(glm::vec3 v) { return Bits(v.x) + Bits(v.y) + Bits(v.z); }

/// Every seeded value of a decor draw, bit for bit.
std::string Describe(const DecorDraw& draw) {
    std::string text = Bits(draw.size) + std::to_string(int(draw.kind)) + ' ' + Bits(draw.scale) +
                       std::to_string(draw.crystalTemplate) + ' ' + Bits(draw.childEulerAngles);
    for (auto place : draw.places) text += std::to_string(place) + ',';
    for (const auto& crystal : draw.crystals) {
        text += std::to_string(crystal.crystalTemplate) + ':' + std::to_string(crystal.place) + ':' + Bits(crystal.scaleFactors) +
                Bits(crystal.eulerAngles);
    }
    return text;
}

// Also takes five overlay teams from the draw's own generator, so the text covers the generator's
// state and not just the drawn fields. This moves that generator on although the draw is const:
// describing one draw twice does not repeat the text, and draw.rand must be set.
std::string Describe(const SpriteDraw& draw) {
    std::string text = Bits(draw.size) + std::to_string(draw.set) + ' ' + std::to_string(draw.firstFrameDelay) + ' ' +
                       std::to_string(draw.frame) + ' ' + std::to_string(draw.colourTeam) + ' ';
    for (int i = 0; i < 5; ++i) text += std::to_string(NextOverlayTeam(*draw.rand));
    return text;
}

const SpriteSetShape kSets[] = {{8, 5}, {6, 0}, {12, 10}, {4, 3}};

// The seeds run from 0.0011 to 0.9264 in steps of 0.0487, and each one feeds both a decor and a
// picture draw.
std::string TwentySeeds() {
    std::string all;
    for (int i = 0; i < 20; ++i) {
        const float seed = float(i) * 0.0487f + 0.0011f;
        all += Describe(DrawDecor(seed, 5, 3)) + '|' + Describe(DrawSprite(seed, kSets)) + '\n';
    }
    return all;
}

TEST(DecorDraws, TwentySeedsDrawAlikeInTwoProcesses) {
    // This test body runs in both processes, and the environment variable tells them apart. The
    // child must return from here, or it would go on to start a child of its own.
    if (std::getenv("VANTREL_DECOR_DRAWS") != nullptr) {
        // The second process, with the shared generator in another state beforehand.
        RandomGenerate::SetSeed(99);
        // If a draw took anything from the shared generator's current state, these extra steps
        // would change the child's digest.
        for (int i = 0; i < 17; ++i) RandomGenerate::Value();
        std::size_t digest = std::hash<std::string>{}(TwentySeeds());
        std::printf("draws %zu\n", digest);
        // Output that does not go to a terminal is usually held in a buffer, so the line is pushed
        // out for the parent that waits for it.
        std::fflush(stdout);
        return;
    }
    const std::size_t mine = std::hash<std::string>{}(TwentySeeds());
    // The filter repeats this test's own name, so the two must be renamed together; otherwise the
    // child runs no matching test and prints no digest.
    test_support::ChildProcess child("/proc/self/exe", {"--gtest_filter=DecorDraws.TwentySeedsDrawAlikeInTwoProcesses"},
                                     {"VANTREL_DECOR_DRAWS=1"});
    std::optional<std::string> line;
    // The child's test runner prints lines of its own first, so up to 50 lines are read until the
    // digest appears. A missing line ends the loop at once and fails the assertion below.
    for (int i = 0; i < 50; ++i) {
        line = child.ReadLine(std::chrono::seconds(20));
        if (!line || line->rfind("draws ", 0) == 0) break;
    }
    ASSERT_TRUE(line.has_value());
    EXPECT_EQ(*line, "draws " + std::to_string(mine));
    EXPECT_EQ(child.Wait(std::chrono::seconds(20)), 0);
}

TEST(DecorDraws, SeedsThatTruncateAlikeBuildAlikeAndTheSharedGeneratorIsPutBack) {
    // The expected values fit a seed times 10000 cut toward zero: 0.12345 and 0.123451 both end at
    // 1234, while 0.5 and 0.5001 below are one step apart and must differ.
    EXPECT_EQ(DecorSeed(0.12345f), 1234);
    EXPECT_EQ(DecorSeed(0.123451f), 1234);
    EXPECT_EQ(DecorSeed(-0.5f), -5000);
    EXPECT_EQ(Describe(DrawDecor(0.12345f, 5, 3)), Describe(DrawDecor(0.123451f, 5, 3)));
    EXPECT_NE(Describe(DrawDecor(0.5f, 5, 3)), Describe(DrawDecor(0.5001f, 5, 3)));

    // The first value after seeding with 42 is the reference. After the same seeding, two draws
    // run in between and the next shared value must still be that first one.
    RandomGenerate::SetSeed(42);
    const float expected = RandomGenerate::Value();
    RandomGenerate::SetSeed(42);
    DrawDecor(0.3f, 5, 3);
    DrawSprite(0.3f, kSets);
    EXPECT_EQ(RandomGenerate::Value(), expected);
}

TEST(DecorDraws, RocksCarryOneToNMinusOneCrystalsOnShuffledPlacesWithPlaceZeroKept) {
    std::set<DecorKind> kinds;
    for (std::int32_t n : {0, 1, 2, 3, 5, 8}) {
        std::set<std::size_t> counts;
        for (int i = 0; i < 400; ++i) {
            const DecorDraw draw = DrawDecor(float(i) * 0.00731f, n, 3);
            kinds.insert(draw.kind);
            EXPECT_GE(draw.size, 1.0f);
            EXPECT_LT(draw.size, 6.0f);
            // Places and crystals are checked for this kind only; kind and size are checked above
            // for every seed.
            if (draw.kind != DecorKind::RockWithCrystals) continue;
            ASSERT_EQ(draw.places.size(), std::size_t(n));
            // With no places the vector is empty, and reading its first element would be
            // undefined.
            if (n > 0) {
                EXPECT_EQ(draw.places[0], 0) << "place 0 never moves";
            }
            // A set drops duplicates, so a size of n means that the shuffle lost no place and used
            // none twice.
            EXPECT_EQ(std::set<std::int32_t>(draw.places.begin(), draw.places.end()).size(), std::size_t(n));
            counts.insert(draw.crystals.size());
            for (std::size_t j = 0; j < draw.crystals.size(); ++j) {
                EXPECT_EQ(draw.crystals[j].place, draw.places[j]);
                EXPECT_GE(draw.crystals[j].crystalTemplate, 0);
                EXPECT_LT(draw.crystals[j].crystalTemplate, 3);
            }
        }
        if (n == 0) {
            EXPECT_EQ(counts, (std::set<std::size_t>{0}));
        }
        // One place still carries one crystal, although n - 1 would be 0. From two places on the
        // count runs from 1 to n - 1, so 5 places carry 1 to 4 crystals.
        if (n == 1) {
            EXPECT_EQ(counts, (std::set<std::size_t>{1}));
        }
        if (n >= 2) {
            EXPECT_EQ(*counts.begin(), 1u) << n;
            EXPECT_EQ(*counts.rbegin(), std::size_t(n - 1)) << n;
        }
    }
    EXPECT_EQ(kinds.size(), 3u);
}

TEST(DecorDraws, PicturesDrawTheirSetFrameAndColoursFromTheSeed) {
    // Whole milliseconds, rounded down: 1000 / 3 gives 333. A rate of 0 gives 0 instead of
    // dividing by zero.
    EXPECT_EQ(FrameMilliseconds(5), 200u);
    EXPECT_EQ(FrameMilliseconds(3), 333u);
    EXPECT_EQ(FrameMilliseconds(0), 0u);
    std::set<std::int32_t> sets;
    for (int i = 0; i < 200; ++i) {
        const SpriteDraw draw = DrawSprite(float(i) * 0.013f, kSets);
        // These two are assertions because the set indexes kSets below.
        ASSERT_GE(draw.set, 0);
        ASSERT_LT(draw.set, 4);
        sets.insert(draw.set);
        EXPECT_LT(draw.frame, kSets[draw.set].frames);
        // The bound is inclusive, since a set with rate 0 has a period of 0 and its first delay
        // must then be 0 too.
        EXPECT_LE(draw.firstFrameDelay, FrameMilliseconds(kSets[draw.set].framePerSeconds));
        EXPECT_GE(draw.size, 1.0f);
        EXPECT_LT(draw.size, 3.0f);
        EXPECT_LT(draw.colourTeam, 7);
    }
    EXPECT_EQ(sets.size(), 4u);
    EXPECT_EQ(Describe(DrawSprite(0.77f, kSets)), Describe(DrawSprite(0.77f, kSets)));
    // Without sets the draw still runs its sequence and names no set a caller could index.
    EXPECT_EQ(DrawSprite(0.77f, {}).set, -1);
}

}  // namespace
}  // namespace vantrel::multiplayer
