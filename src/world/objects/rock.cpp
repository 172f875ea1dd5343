#include "world/objects/rock.h"

#include "engine/scene/object.h"

namespace vantrel {

void RockControllPosition::PositionFar() {
    // The crystals go first, so that none is left inside a parked rock.
    for (auto& crystal : cristalls) {
        if (!crystal) continue;
        crystal->controllEnable = false;
        crystal->PositionFar();
        if (crystal) crystal->GetObject().SetParent(nullptr, true);
    }
    cristalls.clear();
    ControllPosition::PositionFar();
}

}  // namespace vantrel
