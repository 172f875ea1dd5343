#include "multiplayer/match/wire_code.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

namespace vantrel::multiplayer {
namespace {

TEST(WireCode, PositionsClampAtTheEdgeOfTheRangeAndTruncateTowardZero) {
    struct Case {
        float offset;
        std::int16_t code;
    };
    const Case cases[] = {
        {0.0f, 0},
        {165.0f, 32766},  // 165 x 198.58788 = 32766.99: truncated, not rounded
        {-165.0f, -32766},
        {200.0f, 32767},  // beyond the range: its edge, never a wrap to the other side
        {-200.0f, -32767},
        {0.004f, 0},  // less than one step
        {-0.006f, -1},
        {std::numeric_limits<float>::quiet_NaN(), 0},
        {std::numeric_limits<float>::infinity(), 32767},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.offset);
        EXPECT_EQ(PositionCode(c.offset), c.code);
    }
}

TEST(WireCode, UnitValuesGoThereAndBackWithinOneStep) {
    for (float value : {-1.0f, -0.5f, 0.0f, 0.25f, 0.999f, 1.0f}) {
        SCOPED_TRACE(value);
        EXPECT_NEAR(FromUnitCode(UnitCode(value)), value, kUnitStep);
    }
    EXPECT_EQ(UnitCode(1.5f), 32767);
    EXPECT_NEAR(FromPositionCode(PositionCode(-37.25f)), -37.25f, kPositionStep);
}

}  // namespace
}  // namespace vantrel::multiplayer
