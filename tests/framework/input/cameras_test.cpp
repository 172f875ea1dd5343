/*
 * Checks the camera helpers at two levels: the orbit arithmetic as plain functions, and the camera
 * components by running frames in a world and reading where they settle.
 */
#include "framework/input/cameras_followers.h"
#include "framework/input/cameras_universe.h"
#include "support/runtime_fixture.h"

#include <cmath>

using namespace MyFramework;

namespace {

class Cameras : public engine_test::RuntimeFixture {};

}  // namespace

TEST(UniverseOrbit, AThrowLeavesInertiaAndAFrameOfNoLengthLeavesNone) {
    EXPECT_NEAR(universe_orbit::ThrowSpeed(2.0f, 1.0f / 30.0f), 0.54f, 1e-5f);
    EXPECT_EQ(universe_orbit::ThrowSpeed(2.0f, 0.0f), 0.0f);
    EXPECT_FALSE(std::isnan(universe_orbit::ThrowSpeed(0.0f, 0.0f)));
}

TEST(UniverseOrbit, PitchWrapsThroughTheEnds) {
    // One full turn is taken off or added: 181 - 360 = -179 and -185 + 360 = 175.
    EXPECT_FLOAT_EQ(universe_orbit::WrapPitch(181.0f), -179.0f);
    EXPECT_FLOAT_EQ(universe_orbit::WrapPitch(-185.0f), 175.0f);
    EXPECT_FLOAT_EQ(universe_orbit::WrapPitch(90.0f), 90.0f);
}

TEST_F(Cameras, TheUniverseCameraDriftsInTheDirectionOfTheLastThrow) {
    auto& root = world().CreateObject("CameraRoot");
    auto& pivot = world().CreateObject("Pivot", &root);
    auto& orbit = pivot.AddComponent<MoveCameraUnivers>();
    orbit.root0 = root.SelfRef();
    Frames(1);
    EXPECT_FLOAT_EQ(orbit.localEulerAngles.x, -60.0f);
    orbit.speedX1 = -1.0f;
    Frames(300);
    // The drift slows from -1 to a small remainder but keeps its sign, so the direction of the
    // throw survives.
    EXPECT_NEAR(orbit.speedX1, -0.02f, 1e-3f);
}

TEST_F(Cameras, CamconFollowsWithItsOffset) {
    auto& target = world().CreateObject("Target");
    target.transform.SetPosition({5, 0, 0});
    auto& follower = world().CreateObject("Follower");
    auto& camcon = follower.AddComponent<Camcon>();
    // Inactive while the target is set, because the offset is taken on activation: 0 - 5 = -5, and
    // later 11 - 5 = 6.
    follower.SetActive(false);
    camcon.cel = target.SelfRef();
    follower.SetActive(true);
    target.transform.SetPosition({11, 0, 0});
    Frames(120);
    EXPECT_NEAR(follower.transform.Position().x, 6.0f, 1e-3f);
}
