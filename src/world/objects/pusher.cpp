/*
 * Lists the solid colliders that have entered the trigger and, each physics step, adds the scaled
 * force to their bodies.
 */
#include "world/objects/pusher.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"

#include <algorithm>

namespace vantrel {

void Tolk::OnStart() { f *= k; }

void Tolk::OnTriggerEnter2D(engine::Collider2D& other) {
    if (!other.IsTrigger()) staying.push_back(engine::Ref<engine::Collider2D>(&other));
}

void Tolk::OnTriggerExit2D(engine::Collider2D& other) {
    // Dead references are swept out here as well; until an exit comes, the physics step skips
    // them.
    std::erase_if(staying, [&other](const engine::Ref<engine::Collider2D>& c) { return !c || c.TryGet() == &other; });
}

void Tolk::OnPhysicsStep() {
    for (auto& collider : staying) {
        if (!collider) continue;
        if (engine::Ref<engine::Rigidbody2D> body = collider->AttachedRigidbody()) body->AddForce(f);
    }
}

}  // namespace vantrel
