#include "framework/core/random_generate.h"
#include "framework/input/cameras_followers.h"
#include "framework/input/cameras_game_camera.h"
#include "framework/input/cameras_universe.h"
#include "support/runtime_fixture.h"

#include <cmath>

using namespace MyFramework;

namespace {

/// A planet's sphere generator stand-in: each colour is the next draw of the shared generator.
class DrawnColours : public PlanetColourSource {
public:
    glm::vec4 GetColorNow() override {
        const float r = RandomGenerate::Value();
        return {r, 0.3f, 0.6f, 0.5f};
    }
};

class Cameras : public engine_test::RuntimeFixture {};

}  // namespace

TEST(CameraPalette, MulColorBrightensAndCapsAtOne) {
    const glm::vec4 out = CamContrl::mulColor({0.6f, 0.3f, 0.0f, 0.4f}, 2.0f);
    EXPECT_FLOAT_EQ(out.r, 1.0f);
    EXPECT_FLOAT_EQ(out.g, 0.6f);
    EXPECT_FLOAT_EQ(out.b, 0.0f);
    EXPECT_FLOAT_EQ(out.a, 0.4f);
}

TEST_F(Cameras, ThePaletteComesFromThePlanetSeedAndLeavesTheSharedGeneratorAsItWas) {
    RandomGenerate::SetSeed(99);
    const auto before = RandomGenerate::GetRandom();
    CamContrl::SetServices({[] { return 7; }});
    auto& cameraObject = world().CreateObject("Camera");
    auto& background = cameraObject.AddComponent<engine::Camera>();
    cameraObject.AddComponent<DrawnColours>();
    auto& camera = cameraObject.AddComponent<CamContrl>();
    camera.cam1 = engine::Ref<engine::Camera>(&background);
    Frames(1);
    EXPECT_EQ(RandomGenerate::GetRandom(), before);

    RandomGenerate::SetSeed(7);
    const float first = RandomGenerate::Value();
    const float second = RandomGenerate::Value();
    EXPECT_FLOAT_EQ(camera.mainColor0L.r, first);
    EXPECT_FLOAT_EQ(camera.travaColorL.r, second);
    EXPECT_FLOAT_EQ(background.backgroundColour.g, 0.3f);  // painted before brightening
    EXPECT_FLOAT_EQ(CamContrl::mainColor.g, 0.6f);
    EXPECT_FLOAT_EQ(CamContrl::mainColor.b, 1.0f);
    EXPECT_FLOAT_EQ(CamContrl::travaColor.a, 1.0f);
    EXPECT_EQ(runtime.Time().FrameCap(), 30.0);
    CamContrl::SetServices({});
}

TEST_F(Cameras, TheGameCameraFollowsInXAndYOnly) {
    auto& target = world().CreateObject("Creature");
    target.transform.SetPosition({10, 20, 0});
    auto& cameraObject = world().CreateObject("Camera");
    cameraObject.transform.SetPosition({0, 0, -10});
    auto& camera = cameraObject.AddComponent<CamContrl>();
    camera.multi = camera.multi2 = true;
    Frames(1);
    camera.obj = target.SelfRef();
    target.transform.SetPosition({40, 20, 0});
    Frames(1);
    // 1/30 s at a rate of 3: a tenth of the way.
    EXPECT_NEAR(cameraObject.transform.Position().x, 4.0f, 1e-4f);
    EXPECT_FLOAT_EQ(cameraObject.transform.Position().z, -10.0f);
}

TEST(UniverseOrbit, AThrowLeavesInertiaAndAFrameOfNoLengthLeavesNone) {
    EXPECT_NEAR(universe_orbit::ThrowSpeed(2.0f, 1.0f / 30.0f), 0.54f, 1e-5f);
    EXPECT_EQ(universe_orbit::ThrowSpeed(2.0f, 0.0f), 0.0f);
    EXPECT_FALSE(std::isnan(universe_orbit::ThrowSpeed(0.0f, 0.0f)));
}

TEST(UniverseOrbit, PitchWrapsThroughTheEnds) {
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
    EXPECT_NEAR(orbit.speedX1, -0.02f, 1e-3f);
}

TEST_F(Cameras, CamconFollowsWithItsOffset) {
    auto& target = world().CreateObject("Target");
    target.transform.SetPosition({5, 0, 0});
    auto& follower = world().CreateObject("Follower");
    auto& camcon = follower.AddComponent<Camcon>();
    follower.SetActive(false);
    camcon.cel = target.SelfRef();
    follower.SetActive(true);
    target.transform.SetPosition({11, 0, 0});
    Frames(120);
    EXPECT_NEAR(follower.transform.Position().x, 6.0f, 1e-3f);
}
