#include "content/scenes/water_stage.h"

#include "content/look/water.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace vantrel::content {

WaterStage BuildWaterStage(engine::World& world, const WaterPalette& palette, std::uint32_t seed) {
    WaterStage stage;
    engine::Object& camera = world.CreateObject("Main Camera");
    camera.transform.SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto& lens = camera.AddComponent<engine::Camera>();
    lens.orthographic = true;
    lens.orthographicSize = 5.0f;
    lens.nearClip = 0.1f;
    lens.farClip = 40.0f;
    lens.backgroundColour = palette.deep;
    camera.AddComponent<engine::AudioListener>();
    stage.camera = camera.SelfRef();

    Water water = MakeWater(palette, seed);
    engine::Object& backdrop = world.CreateObject("Water");
    auto& renderer = backdrop.AddComponent<engine::BackdropRenderer>();
    renderer.mesh = water.backdrop;
    renderer.material = water.material;
    stage.water = backdrop.SelfRef();
    return stage;
}

}  // namespace vantrel::content
