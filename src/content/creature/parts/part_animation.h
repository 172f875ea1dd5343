#pragma once
/// The clips and animation set-up of creatures and their parts:
/// - mouths "Bite": the halves open and snap shut; the event "StartAction" fires when they are
///   fully open, "EndAction" once they have shut (jaws bite and eat from these);
/// - feeding trunks "Suck": the sucker flares and narrows;
/// - tails "Wave": the bones swing in turn, so the tail waves from root to tip;
/// - accelerators "Pulse": the flame swells and shrinks; the event "EndAction" ends the stroke;
/// - spikes "Strike", dart launchers "Reload" and poison glands "Squeeze" (weapon_parts.h);
/// - the body "telo1".."telo5" (swimming, for body lengths short to long) and "Rotation" (the
///   bend of a turn), as states of an `Animator` with the integer parameter "Rotation" (1 turns,
///   0 swims again).
/// `AddPartAnimation` gives a spawned part its clip, `AnimationController` and, for eyes, its
/// `Blinking`; `AddBodyAnimation` gives a creature root its swim states. Main thread.

#include "content/creature/parts/part_model.h"
#include "engine/animation/animation_clip.h"

#include <memory>
#include <string>
#include <vector>

namespace vantrel {
class Animator;
}

namespace vantrel::content {

/// The clip of a part model, or null for kinds that do not move on their own (eyes blink in
/// code, the electric organs are still). Its curves address pieces by their path below the root.
std::shared_ptr<engine::AnimationClip> PartClip(const PartModel& model);

/// The path of a piece below the part's root ("Base/Nozzle0/Glow0").
std::string PiecePath(const PartModel& model, std::string_view piece);

/// A clip's curve through `keys` moving `property` of the piece at `path` below the part's root.
engine::CurveBinding Binding(std::string path, engine::AnimatedProperty property, std::vector<engine::Keyframe> keys);
/// An empty clip of `length` seconds.
std::shared_ptr<engine::AnimationClip> NewClip(std::string name, float length);
/// Scale curves for the piece at `path`: `across` on x and z, `along` on y.
void AddScale(engine::AnimationClip& clip, const std::string& path, const std::vector<engine::Keyframe>& across,
              const std::vector<engine::Keyframe>& along);

/// Adds the part's clip with its controller (and the relay of its events) and, for eyes, the
/// lids' blinking to a part spawned by `SpawnPartModel`.
void AddPartAnimation(engine::Object& partRoot, const PartModel& model);

/// The body's swim clips, bending the bones at `bonePaths` (top to bottom, below the root).
std::vector<std::shared_ptr<engine::AnimationClip>> BodyClips(const std::vector<std::string>& bonePaths);
/// The standard bone paths of the creature template ("Armature/Bone0", ...).
std::vector<std::string> CreatureBonePaths();
/// Adds the swim clips and their states to a creature root; returns the state machine.
Animator& AddBodyAnimation(engine::Object& creatureRoot, const std::vector<std::string>& bonePaths = CreatureBonePaths());

}  // namespace vantrel::content
