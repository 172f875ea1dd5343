#pragma once
/// The stage every underwater scene starts from: an orthographic camera looking along +z at the
/// xy plane (10 world units tall), the water backdrop behind everything, and the audio listener.
/// Builders add their things in front of it, at z between -5 and 5.

#include "content/look/palette.h"
#include "engine/render/particle_system.h"
#include "engine/scene/world.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include <cstdint>

namespace vantrel::content {

struct WaterStage {
    engine::Ref<engine::Object> camera;
    engine::Ref<engine::Object> water;
};

WaterStage BuildWaterStage(engine::World& world, const WaterPalette& palette, std::uint32_t seed);

/// How a stream of bubbles rises through a scene: where its emitter sits, how many a second, how
/// long they live (s), how fast they rise (units/s), how large they are (units), how wide the
/// emitter is (units), how far they spread from straight up (degrees), and their densest alpha.
struct RisingBubbles {
    glm::vec3 place{0.0f};
    float rate = 3.0f;
    glm::vec2 lifetime{5.0f, 8.0f};
    glm::vec2 speed{0.5f, 1.0f};
    glm::vec2 size{0.12f, 0.3f};
    float radius = 7.0f;
    float spreadDegrees = 20.0f;
    float alpha = 0.8f;
};

/// Adds an object of that name emitting bubbles that fade in as they start and out as they end.
engine::ParticleSystem& AddRisingBubbles(engine::World& world, const char* name, const RisingBubbles& bubbles);

}  // namespace vantrel::content
