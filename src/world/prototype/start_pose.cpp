/*
 * Writes one part's local angles and position at start; without `transUgl` nothing changes.
 */
#include "world/prototype/start_pose.h"

#include "engine/scene/object.h"

namespace vantrel {

void ChastLandGame::OnStart() {
    if (!transUgl) return;
    transUgl->transform.SetLocalEulerAngles(ugl0Vec);
    transUgl->transform.SetLocalPosition(pos0Vec);
}

}  // namespace vantrel
