#pragma once
/// The depth behind the play on a planet: the blurred photograph of a large creature deep below,
/// the camera that takes it ("PhotoCamera"), the floor, and the back and front decor layers
/// ("fonGr", "fonPered") of soft drifting cells. The background creatures come from the mob
/// generator's pool. The camera's `DecorMobContrl` moves them all.
///
/// The photograph and the floor are drawn by the water's own pass (its PHOTO and FLOOR
/// variants) rather than as layers over it: the picture is the same, and a software rasteriser
/// draws the frame far faster. The floor keeps its object and renderer (switched off), whose
/// material is then the water's, so whatever tints, scales or scrolls the floor still does.
/// Main thread only.

#include "engine/scene/world.h"

#include <cstdint>

namespace vantrel::content {

/// The water, with the photograph and the floor in it, changes slowly across the screen: it is
/// shaded at this share of the screen's width and height and stretched over it, at a quarter of
/// the cost of every pixel. Its finest detail is several pixels wide, so the picture is the same
/// to the eye. A room's water, with its field's floor in it, is shaded so too.
inline constexpr float kWaterResolution = 0.5f;

struct PlanetBackdropSetup {
    engine::Ref<engine::Object> camera;         ///< the main camera, which carries the controller
    engine::Ref<engine::Object> creature;       ///< the player's creature
    engine::Ref<engine::Object> waterBackdrop;  ///< the water, which draws the photograph
    engine::Ref<engine::Object> floor;          ///< the floor, once `DrawFloorInWater` took it in
    glm::vec4 water{0.1f, 0.35f, 0.4f, 1.0f};   ///< the far water's colour the photograph fades into
    std::uint32_t seed = 1;
};

/// Lets the water draw `floor`: the floor's look moves into the water's material, which the
/// floor's renderer then holds, switched off. Called before anything keeps the floor's material.
void DrawFloorInWater(engine::Object& floor, engine::Object& water);

/// The same for a floor that stays where it lies, under a view that moves over it (a room's
/// field): the water draws it where the floor's square is, and shows its edge. The floor may
/// still be scaled; `camera` is the view it is seen through.
void DrawFixedFloorInWater(engine::Object& floor, engine::Object& water, engine::Object& camera);

/// Builds the backdrop and its controller on the main camera. Called once everything that moves
/// the camera and the floor is in place, so the floor's span in the water follows them.
void BuildPlanetBackdrop(engine::World& world, const PlanetBackdropSetup& setup);

}  // namespace vantrel::content
