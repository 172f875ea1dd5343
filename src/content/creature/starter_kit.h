#pragma once
/// The starter kit: until the creature editor exists, a creature without a mouth could neither
/// eat nor fight in the pond. The kit lends it the few parts a beginner needs, an omnivore jaw at
/// the front, a pair of eyes, a tail and a pair of spikes, on a copy of its record: the saved
/// record keeps only what the player designed. Plain data; reads the part catalogue.

#include "creature/model/creature_record.h"

namespace vantrel::content {

/// Whether `record` has a part that eats (a trunk, beak or jaw).
bool HasMouth(const Creature& record);

/// `record` as it is when it has a mouth; otherwise a copy with the starter kit added.
Creature WithStarterKit(const Creature& record);

}  // namespace vantrel::content
