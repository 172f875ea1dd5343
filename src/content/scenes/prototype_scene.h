#pragma once
/// The land prototype: a 3D study of a body that is sculpted and of a body that walks, in two
/// halves that the panels' switch button ("SwitchButton") swaps.
/// - "SculptStage": the capsule body ("Body") with four bones and their markers ("Marker0".."3"),
///   on a studio backdrop; the panel "SculptPanel" with the sliders "LengthSlider",
///   "ForceSlider", "RadiusSlider" and "AngleSlider" and the dropdown "ModeDropdown" (thicken,
///   smooth, bend). A finger on the body sculpts or bends it, elsewhere it orbits the view.
/// - "LandStage": the walker ("Monstr") on a hilly meadow ("Terrain" drawn by "New Terrain
///   Mesh") with a lake ("Lake", its material waving through "WaveXYZ"), cone spires ("Cone")
///   and the two-bone arm study ("TestRig"). The left half of the screen is the stick
///   ("StickBase", "StickKnob"), the right half turns the view.
/// Reached with `vantrel --scene prototype`. Main thread only.

#include "engine/scene/world.h"

namespace vantrel::content {

/// The build index the prototype is registered under (after the game's own scenes).
inline constexpr int kPrototypeScene = 10;

void BuildPrototypeScene(engine::World& world);

/// The walking half under `stage`: sky, ground, lake, spires, the arm study, the walker and its
/// camera rig. Returns the walker.
engine::Object& BuildLandStage(engine::World& world, engine::Object& stage);

}  // namespace vantrel::content
