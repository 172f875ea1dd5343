/*
 * Drives the extrapolating values with a hand-set clock, so every predicted number can be worked
 * out exactly. Samples go in through NextValue, and GetValue returns the shown value, which is
 * eased towards a prediction from the last speed. The tests cover three limits on that: a large
 * change is shown at once, two seconds of silence end the prediction, and Reset drops the easing.
 */
#include "net/objects/extrapolation.h"

#include <gtest/gtest.h>

namespace MyFramework::Network {
namespace {

// Both callbacks capture this, so the object must stay where it was created and outlive the values
// that use its time.
struct FakeTime {
    std::uint32_t milliseconds = 5000;
    float delta = 1.0f;  // a smoothing factor of 1: the shown value reaches its target at once
    ExtrapolationTime time{[this] { return milliseconds; }, [this] { return delta; }};
};

TEST(ExtrapolationValue, PredictsFromTheLastSpeedSnapsOnJumpsAndRestsAfterTwoSeconds) {
    FakeTime clock;
    ExtrapolationValue value(clock.time);
    value.NextValue(1.0f);
    EXPECT_FLOAT_EQ(value.GetValue(), 1.0f);
    clock.milliseconds += 100;
    value.NextValue(1.01f);  // 0.0001 per millisecond
    clock.milliseconds += 100;
    EXPECT_NEAR(value.GetValue(), 1.02f, 1e-5);
    clock.milliseconds += 2001;
    EXPECT_FLOAT_EQ(value.GetValue(), 1.01f) << "no prediction after 2000 ms of silence";
    value.NextValue(1.07f);  // a change of 0.06 (squared 0.0036) is a jump
    clock.milliseconds += 50;
    // The 50 ms that passed add nothing, so a jump also discards the speed instead of carrying it
    // on.
    EXPECT_FLOAT_EQ(value.GetValue(), 1.07f);
}

TEST(ExtrapolationVector2, JumpsAreMeasuredFromTheShownPointAndSilenceSettlesOnTheLastSample) {
    FakeTime clock;
    ExtrapolationVector2 point(clock.time);
    point.NextValue({0, 0});
    // Jumps are measured from the shown point, so it is read once here to establish that point
    // before the next sample.
    point.GetValue();
    clock.milliseconds += 500;
    point.NextValue({1, 0});  // 2 units a second
    clock.milliseconds += 500;
    EXPECT_NEAR(point.GetValue().x, 2.0f, 1e-4);
    clock.milliseconds += 2500;
    EXPECT_EQ(point.GetValue(), glm::vec2(1, 0)) << "after 2 s without a sample the point is where the last one put it";
    clock.delta = 0.05f;  // a smoothing factor of 0.4
    point.NextValue({4, 0});
    clock.milliseconds += 2500;
    // The silence has ended the prediction, so the target is the sample itself, 4. From 1 the
    // point covers 0.4 of the distance of 3 and is shown at 2.2.
    EXPECT_NEAR(point.GetValue().x, 1 + 3 * 0.4f, 1e-4) << "it eases there, from where it was shown";
    // Each read eases the point further, so the value is kept once and the next sample is placed
    // relative to it.
    const glm::vec2 shown = point.GetValue();
    point.NextValue({shown.x + 6, 0});
    EXPECT_FLOAT_EQ(point.GetValue().x, shown.x + 6) << "more than 5 units from the shown point is a jump";

    ExtrapolationVector2 wide(100.0f, clock.time);
    wide.NextValue({0, 0});
    wide.GetValue();
    clock.milliseconds += 100;
    wide.NextValue({9, 0});
    EXPECT_LT(wide.GetValue().x, 9.0f + 1e-3f);
}

TEST(ExtrapolationQuaternion, AnglesStayContinuousAcrossTheHalfTurnAndPauseAfterTwoSeconds) {
    FakeTime clock;
    ExtrapolationQuaternion rotation(clock.time);
    auto about = [](float degrees) { return glm::angleAxis(glm::radians(degrees), glm::vec3(0, 0, 1)); };
    rotation.NextValueE(about(170));
    rotation.GetValueE();
    clock.milliseconds += 1000;
    rotation.NextValueE(about(-170));  // taken as 190: +20 degrees a second, no jump
    clock.milliseconds += 500;
    // At 20 degrees a second, half a second adds 10 to 190. The resulting 200 reads as -160.
    EXPECT_NEAR(ExtrapolationQuaternion::ZAngle(rotation.GetValueE()), -160.0f, 0.01f);
    clock.milliseconds += 2000;
    EXPECT_NEAR(ExtrapolationQuaternion::ZAngle(rotation.GetValueE()), -170.0f, 0.01f) << "the angle stops turning after 2 s";
    rotation.NextValueE(about(-70));  // 100 degrees from the shown angle: a jump
    clock.milliseconds += 100;
    EXPECT_NEAR(ExtrapolationQuaternion::ZAngle(rotation.GetValueE()), -70.0f, 0.01f);
}

TEST(ExtrapolationQuaternion, ResetShowsTheNextSampleAtOnce) {
    FakeTime clock;
    clock.delta = 0.01f;
    ExtrapolationQuaternion rotation(clock.time);
    const auto target = glm::angleAxis(glm::radians(60.0f), glm::vec3(0, 0, 1));
    rotation.NextValue(glm::quat(1, 0, 0, 0));
    rotation.GetValue();
    rotation.NextValue(target);
    // The 60-degree turn is below the jump limit, so with this small delta only a little of it is
    // shown at first.
    EXPECT_LT(ExtrapolationQuaternion::ZAngle(rotation.GetValue()), 10.0f);
    // No new sample follows: Reset forgets the shown rotation but keeps the last target, which the
    // next read shows in full.
    rotation.Reset();
    EXPECT_NEAR(ExtrapolationQuaternion::ZAngle(rotation.GetValue()), 60.0f, 0.01f);
}

}  // namespace
}  // namespace MyFramework::Network
