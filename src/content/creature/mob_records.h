#pragma once
/// The records of the pond's mobs: one of the game's three designed creatures (a coral hunter
/// with jaws and spikes, a teal grazer with a feeding trunk, a violet drifter with an omnivore
/// jaw and electric organs) as a creature of the mob's level could have it: a part that asks for a
/// higher creature level gives way to the strongest of its kind that the level allows, or is left
/// off, so a young hunter bites with a plain jaw and its weapons come with its levels, as a
/// player's do. Every part is at the mob's level. A seed picks the design, so a pond
/// holds all three kinds. The grazer is the prey: a short, slim body with only a plain trunk and
/// a pair of plain eyes, no tail or accelerator, so a starting creature can catch it and bite it
/// to death. Plain data, any thread.

#include "creature/model/creature_record.h"

#include <cstdint>

namespace vantrel::content {

/// A mob of `level` (taken into 1..500), design `seed` mod 3.
Creature MobRecord(std::int32_t level, std::uint32_t seed);

}  // namespace vantrel::content
