#pragma once
/// The starter kit: until the creature editor exists, a creature without a mouth could neither
/// eat nor fight in the pond. The kit lends it the parts a beginner needs, laid out as a
/// handsome small hunter: an omnivore jaw at the front, a pair of eyes, three pairs of spikes, a
/// tail, and one kind of each fired weapon (darts, discharge organs, a poison gland), so every
/// ability button has something to fire. They go on a copy of its record: the saved record keeps
/// only what the player designed. Plain data; reads the part catalogue.

#include "creature/model/creature_record.h"

namespace vantrel::content {

/// Whether `record` has a part that eats (a trunk, beak or jaw).
bool HasMouth(const Creature& record);

/// `record` as it is when it has a mouth; otherwise a copy with the starter kit added.
Creature WithStarterKit(const Creature& record);

}  // namespace vantrel::content
