#pragma once
/// The weapon parts in a scene: what turns a spawned weapon model into a working part, and the
/// effects the weapons release.
///
/// - `WireWeaponPart` gives a weapon part its circles (a solid one for its body; the spike's
///   strike trigger with its relay, the passive organ's zone with its relay), its damage centre
///   (the spike's tip, the launcher's muzzle, the gland's nozzle, the organs' centres), the
///   launcher's dart and the passive organ's sparks.
/// - `WeaponClip` is the clip of a weapon model: the spike's strike (resting retracted at 0.53 s,
///   the clip's end event at 0.5 s), the launcher's reload (the new dart grows in; it pauses at
///   its start event until the last second of the reload) and the gland's squeeze (its end event
///   starts the reload timer, its start event holds the sac full); none for the organs.
/// - The effects: the discharge's spark burst, the poison emitter with its cloud, the passive
///   organ's steady crackle.
/// Main thread for the scene parts; the clips are plain data.

#include "content/creature/parts/part_model.h"
#include "engine/animation/animation_clip.h"

#include <memory>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vantrel::content {

/// Wires a weapon part whose model was spawned under `model` (the family-frame holder below the
/// part's root `part`). Does nothing for other kinds.
void WireWeaponPart(engine::Object& part, engine::Object& model, const PartModel& family);

/// The clip of a weapon model, or null for weapons that do not move on their own.
std::shared_ptr<engine::AnimationClip> WeaponClip(const PartModel& model);

/// An inactive template of the discharge's one-shot spark burst, under `parent`.
engine::Object& BuildDischargeEffect(engine::World& world, engine::Object* parent);
/// An inactive template of the poison emitter (with its inactive cloud template), under `parent`.
engine::Object& BuildPoisonEmitter(engine::World& world, engine::Object* parent);
/// An inactive template of the passive organ's steady crackle, under `parent`.
engine::Object& BuildPassiveSparks(engine::World& world, engine::Object* parent);

}  // namespace vantrel::content
