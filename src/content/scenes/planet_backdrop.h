#pragma once
/// The depth behind the play on a planet: the far plane with the blurred photograph of a large
/// creature deep below, the camera that takes it ("PhotoCamera"), the back and front decor layers
/// ("fonGr", "fonPered") of soft drifting cells. The background creatures come from the mob
/// generator's pool. The camera's `DecorMobContrl` moves them all. Main thread only.

#include "engine/scene/world.h"

#include <cstdint>

namespace vantrel::content {

struct PlanetBackdropSetup {
    engine::Ref<engine::Object> camera;    ///< the main camera, which carries the controller
    engine::Ref<engine::Object> creature;  ///< the player's creature
    glm::vec4 water{0.1f, 0.35f, 0.4f, 1.0f};
    std::uint32_t seed = 1;
};

/// Builds the backdrop and its controller on the main camera.
void BuildPlanetBackdrop(engine::World& world, const PlanetBackdropSetup& setup);

}  // namespace vantrel::content
