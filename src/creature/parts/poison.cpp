/*
 * Ties a gland's clip and damage to its creature's poison controller. The gland joins the
 * controller's list at the start, and the controller later sets its clip going and calls `Setup`
 * for each emitter.
 */
#include "creature/parts/poison.h"

#include "creature/combat/poison_cloud.h"
#include "creature/combat/specifications.h"
#include "creature/parts/poison_controller.h"

namespace vantrel {

void Yad::Initial() {
    if (Specifications* owner = parentSpecification.TryGet())
        if (auto controller = engine::RefCast<PoisonController>(owner->poisonController)) {
            controller->Enable();
            controller->yads.emplace_back(this);
        }
    // Runs even without a controller, so the clip plays anyway.
    AnimationSpeed(1.0f);
}

void Yad::Setup(Yad2& emitter) const {
    emitter.damage = damage;
    emitter.spec = parentSpecification;
}

void Yad::StartAction() { AnimationSpeed(0.0f); }

void Yad::EndAction() {
    if (Specifications* owner = parentSpecification.TryGet())
        if (auto controller = engine::RefCast<PoisonController>(owner->poisonController)) controller->Zar();
}

}  // namespace vantrel
