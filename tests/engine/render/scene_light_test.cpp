/*
 * Checks that a light's colour and position reach the shader globals within the frame in which
 * they change, and that switching the light off clears its colour without another frame being run.
 */
#include "engine/render/scene_light.h"

#include "engine/render/shader_globals.h"
#include "support/runtime_fixture.h"

namespace {

class SceneLightTest : public engine_test::RuntimeFixture {};

TEST_F(SceneLightTest, ShadersSeeTheLightsColourAndPlaceInTheFrameItChangesAndNothingOnceItStops) {
    auto& object = world().CreateObject("Light");
    object.transform.SetPosition({3.0f, 4.0f, 5.0f});
    auto& light = object.AddComponent<engine::SceneLight>();
    light.colour = {1.0f, 0.5f, 0.25f, 1.0f};
    light.intensity = 2.0f;
    Frames(1);
    // Intensity scales all four channels, alpha included: (1, 0.5, 0.25, 1) times 2 gives (2, 1,
    // 0.5, 2).
    EXPECT_EQ(*engine::ShaderGlobals::GetVector(engine::SceneLight::kColourName), glm::vec4(2.0f, 1.0f, 0.5f, 2.0f));
    EXPECT_EQ(*engine::ShaderGlobals::GetVector(engine::SceneLight::kPositionName), glm::vec4(3.0f, 4.0f, 5.0f, 1.0f));

    object.transform.SetPosition({-1.0f, 0.0f, 0.0f});
    // Intensity is still 2, so white must read back as 2 in each channel.
    light.colour = glm::vec4(1.0f);
    Frames(1);
    EXPECT_EQ(*engine::ShaderGlobals::GetVector(engine::SceneLight::kColourName), glm::vec4(2.0f, 2.0f, 2.0f, 2.0f));
    EXPECT_EQ(engine::ShaderGlobals::GetVector(engine::SceneLight::kPositionName)->x, -1.0f);

    light.SetEnabled(false);
    EXPECT_EQ(*engine::ShaderGlobals::GetVector(engine::SceneLight::kColourName), glm::vec4(0.0f));
}

}  // namespace
