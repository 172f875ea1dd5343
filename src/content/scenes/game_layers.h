#pragma once
/// The game's physics layers and which of them touch. Creatures, their parts, food and the
/// trigger zones of mouths and eyes each live on a layer of their own, so a zone hears only what
/// it can act on: a feeding trunk's food zone only food, jaws and biting trunks creatures and
/// food, eyes creatures and food. Water and UI objects carry no colliders that play. Main thread.

namespace engine {
class Physics2DWorld;
}

namespace vantrel::content {

namespace layers {
inline constexpr int kDefault = 0;
inline constexpr int kWater = 4;
inline constexpr int kUi = 5;
inline constexpr int kCreature = 8;
inline constexpr int kCreaturePart = 9;
inline constexpr int kGrass = 10;
inline constexpr int kMeat = 11;
/// A feeding trunk's food zone.
inline constexpr int kTrunkFoodZone = 12;
/// Jaw zones.
inline constexpr int kJawZone = 13;
/// Omnivore jaws and biting trunks.
inline constexpr int kBiteZone = 14;
inline constexpr int kVision = 16;
}  // namespace layers

/// Sets the layer matrix of `physics` to the game's rules (all other pairs keep touching).
void ApplyGameLayers(engine::Physics2DWorld& physics);

}  // namespace vantrel::content
