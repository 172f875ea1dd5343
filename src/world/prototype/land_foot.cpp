/*
 * Measures how a planted foot shifts against the body between frames and reports it to the walker,
 * which it looks up by name when enabled.
 */
#include "world/prototype/land_foot.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "platform/log/log_sink.h"
#include "world/prototype/land_walker.h"

namespace vantrel {

void LandFootControl::OnEnable() {
    rod = GetWorld().Find(SingleGameMoveLand::kBodyName);
    auto body = rod ? rod->GetComponent<SingleGameMoveLand>() : engine::Ref<SingleGameMoveLand>();
    if (!body) {
        platform::LogWarning("prototype", "the leg " + GetObject().Name() + " found no walking body");
        return;
    }
    body->SetFoot(*this);
}

void LandFootControl::Move() {
    if (!rod || !foot || !ikFoot) return;
    const glm::vec3 body = rod->transform.Position();
    const glm::vec3 at = foot->transform.Position();
    // The first call just records the offset, as there is no earlier one to compare with. Later,
    // an x offset growing from 0.2 to 0.5 reports -0.3, which the walker subtracts to move forward
    // by 0.3.
    if (ikFoot->stepProgress && initMove) {
        posMob0.x -= body.x - at.x;
        posMob0.z -= body.z - at.z;
        if (auto walker = rod->GetComponent<SingleGameMoveLand>()) walker->SetShag(posMob0);
    } else {
        initMove = true;
    }
    posMob0 = {body.x - at.x, posMob0.y, body.z - at.z};
}

}  // namespace vantrel
