#include "content/scenes/planet_backdrop.h"

#include "content/scenes/pond_scene.h"
#include "content/scenes/water_stage.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/render/screen_check.h"
#include "support/runtime_fixture.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

namespace vantrel::content {
namespace {

constexpr int kWidth = 320;
constexpr int kHeight = 180;

class PlanetBackdrop : public engine_test::RuntimeFixture {};

// The water's pass draws the floor as the floor's own see-through layer drew it over the water,
// wherever the view has swum and however the player has grown.
TEST_F(PlanetBackdrop, TheFloorDrawnByTheWaterLooksAsItsOwnLayerDid) {
    testing_render::OffscreenWindow();
    engine::Renderer renderer;
    WaterStage stage = BuildWaterStage(world(), PondWater(), 5u);
    engine::Object& floor = AddGameFloor(world());
    FollowFloorWithView(*stage.camera, floor, stage.water);
    stage.camera->transform.SetPosition({37.0f, -21.0f, -10.0f});
    stage.camera->GetComponent<engine::Camera>()->orthographicSize = 7.5f;
    floor.transform.SetLocalScale({8.0f, 1.0f, 8.0f});
    auto look = floor.GetComponent<engine::MeshRenderer>()->material;
    look->SetVector("_DecalTex_ST", {1.4f, 1.4f, 0.3f, 0.6f});
    look->SetVector("_DecalTex2_ST", {1.4f, 1.4f, 0.8f, 0.1f});
    look->SetColour("_Color", {0.9f, 1.0f, 0.7f, 1.0f});
    Frames(1);
    const platform::Image layered = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);

    DrawFloorInWater(floor, *stage.water);
    PlanetBackdropSetup setup;
    setup.camera = stage.camera;
    setup.waterBackdrop = stage.water;
    setup.floor = floor.SelfRef();
    BuildPlanetBackdrop(world(), setup);
    world().Find("Decor")->SetActive(false);  // only the water and the floor are compared
    engine::Material& water = *stage.water->GetComponent<engine::BackdropRenderer>()->material;
    const float planetResolution = water.resolution;
    water.resolution = 1.0f;  // first every pixel, as the layer drew it
    Frames(1);
    const platform::Image merged = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);

    // Blending in the frame's 8 bits against in the shader moves a colour by a step or two; only
    // a few pixels on the sharpest cell walls, sampled a hair apart, differ by more.
    auto compare = [](const platform::Image& a, const platform::Image& b) {
        std::pair<std::size_t, double> apartAndMean{0, 0.0};
        for (std::size_t i = 0; i < a.rgba.size(); ++i) {
            const int difference = std::abs(int(a.rgba[i]) - int(b.rgba[i]));
            apartAndMean.first += difference > 3;
            apartAndMean.second += difference;
        }
        apartAndMean.second /= double(a.rgba.size());
        return apartAndMean;
    };
    ASSERT_EQ(layered.rgba.size(), merged.rgba.size());
    const auto [apart, mean] = compare(layered, merged);
    EXPECT_LT(apart, merged.rgba.size() / 1000);
    EXPECT_LT(mean, 1.0);

    // The planet shades its water at a lower resolution: the look stays, only the finest specks
    // soften a little.
    EXPECT_LT(planetResolution, 1.0f);
    water.resolution = planetResolution;
    Frames(1);
    const platform::Image shaded = engine::RenderSystem::Screenshot(renderer, kWidth, kHeight, 0.0f);
    testing_render::SaveScreenshot(shaded, "planet-floor-in-water");
    EXPECT_LT(compare(merged, shaded).second, 1.5);
    EXPECT_FALSE(floor.GetComponent<engine::MeshRenderer>()->Enabled()) << "the floor is drawn once";
}

}  // namespace
}  // namespace vantrel::content
