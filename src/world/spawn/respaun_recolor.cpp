// The tint of the decoration after a level change. Kept apart from the spawner's pools because it
// reads the level colours of the creature's statistics.
#include "creature/combat/specifications.h"
#include "world/camera/game_camera.h"
#include "world/spawn/respaun.h"

namespace vantrel {

void Respaun::Recolor() {
    newLevel1 = maxBackDecor;
    newLevel2 = maxPyatno;
    colorP = CamContrl::mainColor * Specifications::PlaneColor(Specifications::GetLevelToViewDecoration());
}

}  // namespace vantrel
