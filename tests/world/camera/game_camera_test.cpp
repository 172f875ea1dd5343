/*
 * Checks the camera controller's two jobs: drawing a planet's colour palette from a seed, and
 * following a target. The palette test supplies the seed through SetServices and a colour source
 * on the same object, then repeats the draws to know what to expect. Services and colours are
 * static and shared between tests.
 */
#include "world/camera/game_camera.h"

#include "framework/core/random_generate.h"
#include "support/runtime_fixture.h"

using namespace vantrel;
using MyFramework::RandomGenerate;

namespace {

/// A planet's sphere generator stand-in: each colour is the next draw of the shared generator.
class DrawnColours : public PlanetColourSource {
public:
    glm::vec4 GetColorNow() override {
        const float r = RandomGenerate::Value();
        return {r, 0.3f, 0.6f, 0.5f};
    }
};

class GameCamera : public engine_test::RuntimeFixture {};

}  // namespace

// Doubling 0.6 gives 1.2, which is capped at 1, while alpha keeps its 0.4.
TEST(CameraPalette, MulColorBrightensAndCapsAtOne) {
    const glm::vec4 out = CamContrl::mulColor({0.6f, 0.3f, 0.0f, 0.4f}, 2.0f);
    EXPECT_FLOAT_EQ(out.r, 1.0f);
    EXPECT_FLOAT_EQ(out.g, 0.6f);
    EXPECT_FLOAT_EQ(out.b, 0.0f);
    EXPECT_FLOAT_EQ(out.a, 0.4f);
}

TEST_F(GameCamera, ThePaletteComesFromThePlanetSeedAndLeavesTheSharedGeneratorAsItWas) {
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

    // Replays the planet's seed to get the same two draws. This has to come after the check above,
    // since it changes the shared generator.
    RandomGenerate::SetSeed(7);
    const float first = RandomGenerate::Value();
    const float second = RandomGenerate::Value();
    EXPECT_FLOAT_EQ(camera.mainColor0L.r, first);
    EXPECT_FLOAT_EQ(camera.travaColorL.r, second);
    EXPECT_FLOAT_EQ(background.backgroundColour.g, 0.3f);  // painted before brightening
    EXPECT_FLOAT_EQ(CamContrl::mainColor.g, 0.6f);
    EXPECT_FLOAT_EQ(CamContrl::mainColor.b, 1.0f);
    // The source gives alpha 0.5 and mulColor leaves alpha alone, so the 1 is set separately.
    EXPECT_FLOAT_EQ(CamContrl::travaColor.a, 1.0f);
    EXPECT_EQ(runtime.Time().FrameCap(), 30.0);
    // Takes the seed service away again, so later tests do not inherit it.
    CamContrl::SetServices({});
}

TEST_F(GameCamera, TheGameCameraFollowsInXAndYOnly) {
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
    // The target is at z = 0, so following in z as well would have brought the camera to -9.
    EXPECT_FLOAT_EQ(cameraObject.transform.Position().z, -10.0f);
}
