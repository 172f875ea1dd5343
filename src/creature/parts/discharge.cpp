/*
 * Registers a discharge organ with its creature's controller and runs its hit test. Damage
 * collects the solid colliders around the centre, traces each to a creature, and passes every
 * creature found, except the owner, once to the inherited Damage.
 */
#include "creature/parts/discharge.h"

#include "creature/combat/specifications.h"
#include "creature/parts/discharge_controller.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/layer_masks.h"

#include <algorithm>

namespace vantrel {

void Razriad::Initial() {
    contactFilter2D = MyFramework::LayerMasks::CreatureAndPart;
    if (Specifications* owner = parentSpecification.TryGet())
        if (auto controller = engine::RefCast<ElectricalDischargeController>(owner->electricalDischargeController)) {
            controller->Enable();
            controller->razriads.emplace_back(this);
        }
    otherForce = true;  // a discharge throws its victims away from the organ
}

void Razriad::Damage(float r, std::span<engine::Ref<engine::Collider2D>> results) {
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(GetWorld());
    if (!physics) return;
    const TempTargetsScope scratch;
    const glm::vec3 centre = CentrePosition();
    const std::size_t found = physics->OverlapCircleSolidInto({centre.x, centre.y}, r, results, contactFilter2D);
    const Specifications* owner = parentSpecification.TryGet();
    for (std::size_t i = 0; i < found; ++i) {
        // Handles are resolved one at a time, because an earlier hit may have removed a collider
        // further down the list.
        engine::Collider2D* collider = results[i].TryGet();
        if (!collider) continue;
        const engine::Object& object = collider->GetObject();
        // A collider on the part layer is traced to the parent object, where the creature's
        // Specifications sit; any other is looked up on its own object.
        Specifications* creature = object.Layer() == kCreaturePartLayer && object.Parent()
                                       ? object.Parent()->GetComponent<Specifications>().TryGet()
                                       : object.GetComponent<Specifications>().TryGet();
        if (!creature || creature == owner) continue;
        engine::Ref<Specifications> target(creature);
        // Body and parts are separate colliders: a creature found through three of them is hurt at
        // the first and skipped at the other two.
        if (std::find(tempTargets.begin(), tempTargets.end(), target) != tempTargets.end()) continue;
        tempTargets.push_back(target);
        Damage(*creature, Copies());
    }
}

}  // namespace vantrel
