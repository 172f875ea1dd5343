#pragma once
/// Which of the game's physics layers (`MyFramework::LayerMasks`) touch. Creatures, their parts,
/// food and the trigger zones of mouths and eyes each live on a layer of their own, so a zone
/// hears only what it can act on: a feeding trunk's food zone only food, jaws creatures (their
/// bodies and parts) and meat, omnivore jaws and biting trunks creatures and all food, eyes
/// creatures and food. Water and UI objects carry no colliders that
/// play. Main thread.

namespace engine {
class Physics2DWorld;
}

namespace vantrel::content {

/// Sets the layer matrix of `physics` to the game's rules (all other pairs keep touching).
void ApplyGameLayers(engine::Physics2DWorld& physics);

}  // namespace vantrel::content
