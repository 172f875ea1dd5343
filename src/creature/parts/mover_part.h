#pragma once
/// What tails and accelerators share: finding the creature they belong to, telling a decoration
/// creature (whose parts only show), their part value, and the scene-wide switch of their
/// particle effects that the particle setting uses. Main thread only.

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vantrel {

class PartOfBody;

/// The creature a part hangs in: the top of its parent chain.
engine::Object& CreatureRoot(engine::Object& part);
/// The creature only decorates the background: its parts remove their behaviours.
bool IsDecorationCreature(const engine::Object& root);
/// The part's strength (its value with merged copies and the owner's achievement bonus),
/// halved for each instance of a mirrored pair.
float MoverPartValue(const PartOfBody& part, const engine::Object& root);
/// Shows or hides the trails and accelerator bursts of every creature in `world` (the particle
/// setting changed); hidden ones stay hidden until their creature is seen again.
void SwitchMoverParticles(engine::World& world, bool on);

}  // namespace vantrel
