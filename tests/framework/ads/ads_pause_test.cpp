#include "framework/ads/ads_pause.h"

#include <gtest/gtest.h>

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

namespace MyFramework {
namespace {

TEST(AdsPause, HoldsTheGameStillAndGivesBackTheScaleItFound) {
    AdsPause::Set(true);  // no engine yet: nothing to hold
    EXPECT_FALSE(AdsPause::Active());

    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    runtime.Time().SetTimeScale(0.5);
    AdsPause::Set(true);
    EXPECT_EQ(runtime.Time().TimeScale(), 0.0);
    AdsPause::Set(true);  // a second "paused" must not save the 0
    AdsPause::Set(false);
    EXPECT_EQ(runtime.Time().TimeScale(), 0.5);
    EXPECT_FALSE(AdsPause::Active());
    runtime.Time().SetTimeScale(2.0);
    AdsPause::Set(false);  // nothing to give back
    EXPECT_EQ(runtime.Time().TimeScale(), 2.0);
}

}  // namespace
}  // namespace MyFramework
