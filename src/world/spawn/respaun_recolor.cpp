// The tint of the decoration after a level change. Kept apart from the spawner's pools because it
// reads the level colours of the creature's statistics.
#include "creature/combat/specifications.h"
#include "world/spawn/respaun.h"

namespace vantrel {

void Respaun::Recolor() {
    decorationTint = mainColor * Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
    recolor = true;
}

}  // namespace vantrel
