/*
 * Passes food entering or leaving the trunk's zone on to the mouth and whatever ForEachMouth
 * visits with it. Trigger colliders and objects that are not food are ignored.
 */
#include "creature/parts/trunk_zone_relay.h"

#include "creature/combat/specifications.h"
#include "creature/parts/jaw_zone_relay.h"
#include "creature/parts/mouth.h"
#include "engine/physics2d/collider2d.h"
#include "engine/scene/object.h"
#include "framework/core/layer_masks.h"
#include "world/food/food.h"

namespace vantrel {

void HobotokEnter1::OnCreated() { GetObject().SetLayer(MyFramework::LayerMasks::kTrunkFoodZone); }

void HobotokEnter1::OnTriggerEnter2D(engine::Collider2D& other) {
    Rot* mouth = hob.TryGet();
    if (other.IsTrigger() || !mouth) return;
    const Specifications* owner = mouth->parentSpecification.TryGet();
    // A dead creature takes in no new food. The exit handler has no such test, so food that leaves
    // after death is still removed.
    if (!owner || owner->isDead()) return;
    if (Eda* food = FoodOf(other)) ForEachMouth(*mouth, [food](Rot& each) { each.AddEda(*food); });
}

void HobotokEnter1::OnTriggerExit2D(engine::Collider2D& other) {
    Rot* mouth = hob.TryGet();
    if (other.IsTrigger() || !mouth) return;
    if (Eda* food = FoodOf(other)) ForEachMouth(*mouth, [food](Rot& each) { each.DeleteEda(*food); });
}

void HobotokEnter1::OnDisable() {
    // Tells the mouths directly, without waiting for exit events for food still inside.
    if (Rot* mouth = hob.TryGet()) ForEachMouth(*mouth, [](Rot& each) { each.Dis(); });
}

}  // namespace vantrel
