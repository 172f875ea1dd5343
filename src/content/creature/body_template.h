#pragma once
/// The creature template: what every live creature is copied from. Its root holds the assembly,
/// the creature's capsule collider, its 2D body (gravity off, the drag of water), its statistics
/// (`Specifications`), its sounds (eating and hurt), the player's steering (`Move`, which a
/// mob's builder replaces), its vision and its four ability controllers. Below it: the health display, the blood a
/// death leaves (inactive, copied when it is shed), the body (skinned mesh and deformer), the
/// armature with the five bones "Bone0" (top) to "Bone4" (bottom) that parts hang on and the
/// body bends by, and the skeleton marker. Creature objects are on layer 8, parts on layer 9.
/// Main thread.

#include "creature/scene/body_deformer.h"
#include "engine/scene/world.h"

#include <string_view>
#include <vector>

namespace vantrel::content {

inline constexpr int kLayerCreature = 8;
inline constexpr int kLayerCreaturePart = 9;

/// A creature's body under its root: the armature with the five bones and the body mesh with its
/// deformer, as the template has them.
struct CreatureBody {
    engine::Ref<engine::Object> armature;
    /// "Bone0" (top) to "Bone4" (bottom).
    std::vector<engine::Ref<engine::Object>> bones;
    /// The body mesh object (layer 8).
    engine::Ref<engine::Object> body;
    engine::Ref<NewBehaviourScript1> deformer;
};

/// Builds the armature and the body mesh, named `bodyName`, under `root`: the editor's body is
/// the same body the game's creatures swim with.
CreatureBody BuildCreatureBody(engine::World& world, engine::Object& root, std::string_view bodyName);

/// Builds a template in `world` (active; the caller deactivates it to keep it inert).
engine::Object& BuildCreatureTemplate(engine::World& world);

/// Installs the models of body parts for the assembly.
void InstallBodyPartModels();

}  // namespace vantrel::content
