#pragma once
/// The stage every underwater scene starts from: an orthographic camera looking along +z at the
/// xy plane (10 world units tall), the water backdrop behind everything, and the audio listener.
/// Builders add their things in front of it, at z between -5 and 5.

#include "content/look/palette.h"
#include "engine/scene/world.h"

#include <cstdint>

namespace vantrel::content {

struct WaterStage {
    engine::Ref<engine::Object> camera;
    engine::Ref<engine::Object> water;
};

WaterStage BuildWaterStage(engine::World& world, const WaterPalette& palette, std::uint32_t seed);

}  // namespace vantrel::content
