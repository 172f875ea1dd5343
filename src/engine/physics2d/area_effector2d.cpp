/*
 * Pushes the dynamic bodies that touch this object's triggers along one direction and slows them
 * by drag. Enabling hands the effector to its physics world and disabling takes it out again
 * through `world_`. ApplyForces is private and reached by the world as a friend; it reads the
 * settings afresh on each call, so a changed value counts from the next one.
 */
#include "engine/physics2d/area_effector2d.h"

#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace engine {

glm::vec2 AreaEffector2D::Direction() const {
    float radians = glm::radians(forceAngle_);
    // Both angles are in radians here: a `forceAngle_` of 90 on an object turned by 30 degrees
    // pushes along 120 degrees.
    if (!useGlobalAngle_) radians += ProjectPose(GetObject().transform).angle;
    return {std::cos(radians), std::sin(radians)};
}

void AreaEffector2D::OnEnable() {
    if (Physics2DWorld* world = Physics2DWorld::Of(GetWorld())) world->AddEffector(*this);
}

void AreaEffector2D::OnDisable() {
    if (world_ != nullptr) world_->RemoveEffector(*this);
}

void AreaEffector2D::ApplyForces(Physics2DWorld& world) {
    const glm::vec2 push = Direction() * forceMagnitude_;
    std::vector<Rigidbody2D*> pushed;
    for (const Ref<Collider2D>& zone : GetObject().GetComponents<Collider2D>()) {
        if (!zone->IsTrigger() || !zone->Running()) continue;
        for (const Ref<Collider2D>& inside : world.TouchingOf(*zone)) {
            if ((colliderMask_ >> inside->GetObject().Layer() & 1u) == 0) continue;
            Ref<Rigidbody2D> body = inside->AttachedRigidbody();
            if (!body || body->BodyType() != BodyType2D::Dynamic) continue;
            // The list spans all zones, so a body with several colliders, or one inside two
            // overlapping triggers, is still pushed once.
            if (std::find(pushed.begin(), pushed.end(), body.TryGet()) != pushed.end()) continue;
            pushed.push_back(body.TryGet());
            // Scaling by mass makes the slowing independent of it: drag 0.5 at velocity (4, 0)
            // gives mass 2 a force of (-4, 0), an acceleration of -2, as for any other mass.
            body->AddForce(push - body->Velocity() * (drag_ * body->Mass()));
            if (angularDrag_ > 0.0f) body->AddTorque(-glm::radians(body->AngularVelocity()) * angularDrag_ * body->Mass());
        }
    }
}

}  // namespace engine
