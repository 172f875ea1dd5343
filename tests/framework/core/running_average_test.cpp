#include "framework/core/running_average.h"

#include <gtest/gtest.h>

using MyFramework::AvgNumber;
using MyFramework::Ping;

TEST(AvgNumber, ReportsTheTrimmedMeanOfTheRing) {
    AvgNumber average(5, 500);
    for (std::uint32_t sample : {20u, 30u, 40u, 50u}) average.Add(sample);
    EXPECT_EQ(average.numbers, (std::vector<std::uint32_t>{20, 30, 40, 50, 500}));
    EXPECT_EQ(average.avg, 40u);
}

TEST(AvgNumber, LargeStartValuesDoNotWrapTheSum) {
    AvgNumber fresh(5, 100);
    fresh.Add(100);
    EXPECT_EQ(fresh.avg, 100u);

    // "Not measured yet": one real sample does not yet outweigh the start values, and the sum of
    // five near-maximal values must not wrap into a small, wrong average.
    AvgNumber probe(5, 2147483647u);
    probe.Add(100);
    EXPECT_EQ(probe.avg, 2147483647u);
    for (int i = 0; i < 3; ++i) probe.Add(100);
    EXPECT_EQ(probe.avg, 100u);
}

TEST(AvgNumber, FloorHolds) {
    AvgNumber average(5, 500);
    average.SetMinimumValue(10);
    for (int i = 0; i < 5; ++i) average.Add(5);
    EXPECT_EQ(average.avg, 10u);
}

TEST(Ping, PlainMeanUntilFourSamplesThenTrimmed) {
    Ping ping(5, 500);
    ping.Add(100);
    ping.Add(200);
    EXPECT_EQ(ping.avg, 360);
    ping.Add(300);
    ping.Add(400);
    EXPECT_EQ(ping.avg, 300);
    ping.Init(7);
    EXPECT_EQ(ping.avg, 7);
    EXPECT_EQ(ping.totalGet, 4);
}

TEST(Ping, FloorAndExtremeValues) {
    Ping ping(5, 500);
    ping.SetMinimumValue(10);
    for (int i = 0; i < 5; ++i) ping.Add(5);
    EXPECT_EQ(ping.avg, 10);
    Ping huge(5, 2147483647);
    huge.Add(2147483647);
    EXPECT_EQ(huge.avg, 2147483647);  // the float32 mean rounds past the range; kept at the top
}
