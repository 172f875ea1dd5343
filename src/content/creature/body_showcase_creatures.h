#pragma once
/// Ready-made creature records that show the creature look: three designed creatures of twenty
/// part instances each (mirrored pairs, different colours, skins, rims and see-through skin) and
/// a creature of any number of parts, for the showcase screens and the benchmarks.
/// Plain data; no scene needed.

#include "creature/model/creature_record.h"

namespace vantrel::content {

/// Designed creature 0, 1 or 2 (others wrap around).
Creature DesignedCreature(int which);

/// A creature with exactly `instances` built part instances (mirrored pairs and single parts
/// around the body), cycling through the catalogue's part kinds.
Creature CreatureWithParts(int instances);

}  // namespace vantrel::content
