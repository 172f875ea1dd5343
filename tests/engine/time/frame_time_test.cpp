// Frame time on a manual clock: the cap, the time scale, long stalls and the physics accumulator.
#include "engine/time/frame_time.h"

#include <gtest/gtest.h>

namespace engine_test {
namespace {

class FrameTimeTest : public testing::Test {
protected:
    FrameTimeTest() { time.SetFrameCap(60.0); }
    int Frames(int count) {
        int steps = 0;
        for (int i = 0; i < count; ++i) {
            time.BeginFrame();
            while (time.TakePhysicsStep()) ++steps;
        }
        return steps;
    }

    engine::ManualClock clock;
    engine::FrameTime time{clock};
};

TEST_F(FrameTimeTest, TheFrameCapPacesFramesOnTheClock) {
    Frames(61);
    EXPECT_NEAR(engine::NanosecondsToSeconds(clock.Now()), 1.0, 1e-6);
    EXPECT_NEAR(time.Time(), 1.0, 1e-6);
    EXPECT_EQ(time.FrameCount(), 61u);
    clock.AdvanceSeconds(0.005);  // a quick frame waits out the rest of its share
    time.BeginFrame();
    EXPECT_NEAR(time.UnscaledDeltaTime(), 1.0 / 60.0, 1e-9);
    clock.AdvanceSeconds(0.05);  // a slow one is not delayed further, and the next is not cut short
    time.BeginFrame();
    EXPECT_NEAR(time.UnscaledDeltaTime(), 0.05, 1e-9);
    time.BeginFrame();
    EXPECT_NEAR(time.UnscaledDeltaTime(), 1.0 / 60.0, 1e-9);
}

TEST_F(FrameTimeTest, TimeScaleSlowsGameTimeAndPhysicsButNotUnscaledTime) {
    Frames(1);
    time.SetTimeScale(0.0);
    EXPECT_EQ(Frames(60), 0);
    EXPECT_EQ(time.Time(), 0.0);
    EXPECT_NEAR(time.UnscaledTime(), 1.0, 1e-6);
    time.SetTimeScale(0.5);
    EXPECT_EQ(Frames(120), 10) << "two seconds at half speed are one second of physics";
    EXPECT_NEAR(time.Time(), 1.0, 1e-6);
    EXPECT_NEAR(time.DeltaTime(), 0.5 / 60.0, 1e-6);
    time.SetTimeScale(-3.0);
    EXPECT_EQ(time.TimeScale(), 0.0);
}

TEST_F(FrameTimeTest, ALongStallCountsAsAShortFrame) {
    Frames(1);
    clock.AdvanceSeconds(30.0);
    EXPECT_EQ(Frames(1), 3) << "a third of a second at 10 steps a second";
    EXPECT_NEAR(time.DeltaTime(), engine::FrameTime::kDefaultMaxFrameLength, 1e-6);
}

TEST_F(FrameTimeTest, TheFixedStepCanBeChanged) {
    time.SetFixedStep(0.02);
    EXPECT_EQ(Frames(61), 50);
    time.SetFixedStep(0.0);
    EXPECT_GT(time.FixedStep(), 0.0) << "a zero step would never leave the accumulator";
}

}  // namespace
}  // namespace engine_test
