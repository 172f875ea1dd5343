/*
 * Sets up what the underwater scenes share: a camera that also carries the listener, the water
 * behind it, and streams of rising bubbles on request. Both functions create objects in the
 * caller's world, set their components directly and hand back references through which a scene can
 * go on adjusting them.
 */
#include "content/scenes/water_stage.h"

#include "content/look/icons.h"
#include "content/look/water.h"
#include "engine/audio/audio_source.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"

namespace vantrel::content {

WaterStage BuildWaterStage(engine::World& world, const WaterPalette& palette, std::uint32_t seed) {
    WaterStage stage;
    engine::Object& camera = world.CreateObject("Main Camera");
    // Ten units back, with clip planes at 0.1 and 40, the camera sees z from -9.9 to 30, which
    // covers the -5 to 5 that builders use.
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

engine::ParticleSystem& AddRisingBubbles(engine::World& world, const char* name, const RisingBubbles& bubbles) {
    engine::Object& object = world.CreateObject(name);
    object.transform.SetLocalPosition(bubbles.place);
    auto& particles = object.AddComponent<engine::ParticleSystem>();
    particles.sprite = Icons().Get("bubble");
    auto& settings = particles.simulation.settings;
    settings.emissionRate = bubbles.rate;
    settings.lifetime = bubbles.lifetime;
    settings.speed = bubbles.speed;
    settings.size = bubbles.size;
    settings.shapeRadius = bubbles.radius;
    settings.spreadDegrees = bubbles.spreadDegrees;
    // Densest just after they start, a little thinner as they near the top, gone at the end.
    const float thinner = bubbles.alpha - 0.2f;
    // Times are shares of a bubble's life: at the default alpha of 0.8, one that lives 5 s is
    // densest at 0.75 s, down to 0.6 at 4 s and clear at 5 s.
    settings.colourOverLife = {
        {0.0f, {1, 1, 1, 0}}, {0.15f, {1, 1, 1, bubbles.alpha}}, {0.8f, {1, 1, 1, thinner}}, {1.0f, {1, 1, 1, 0}}};
    return particles;
}

}  // namespace vantrel::content
