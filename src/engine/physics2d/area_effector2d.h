#pragma once
/// `AreaEffector2D`: pushes the dynamic bodies inside the triggers of its object along one
/// direction, with an optional drag, like a current in the water. Each body inside is pushed
/// once a step, however many of its colliders are inside, by a force that lasts the step.
/// The direction is `ForceAngle` degrees from +x, turned with the object unless
/// `UseGlobalAngle`; only colliders whose layer is in `ColliderMask` are pushed. Main thread
/// only.

#include "engine/physics2d/physics2d_world.h"
#include "engine/scene/component.h"

namespace engine {

class AreaEffector2D : public Component {
public:
    float ForceAngle() const { return forceAngle_; }
    void SetForceAngle(float degrees) { forceAngle_ = degrees; }
    bool UseGlobalAngle() const { return useGlobalAngle_; }
    void SetUseGlobalAngle(bool global) { useGlobalAngle_ = global; }
    /// Force units (mass x units a second squared); negative pushes the other way.
    float ForceMagnitude() const { return forceMagnitude_; }
    void SetForceMagnitude(float magnitude) { forceMagnitude_ = magnitude; }
    /// Slows bodies inside: a force of drag x mass against their velocity.
    float Drag() const { return drag_; }
    void SetDrag(float drag) { drag_ = std::max(drag, 0.0f); }
    float AngularDrag() const { return angularDrag_; }
    void SetAngularDrag(float drag) { angularDrag_ = std::max(drag, 0.0f); }
    LayerMask ColliderMask() const { return colliderMask_; }
    void SetColliderMask(LayerMask mask) { colliderMask_ = mask; }

    /// The direction of the push in the world, of unit length.
    glm::vec2 Direction() const;

    void OnEnable() override;
    void OnDisable() override;

    AreaEffector2D() = default;
    AreaEffector2D(const AreaEffector2D& other) : Component(other), forceAngle_(other.forceAngle_), useGlobalAngle_(other.useGlobalAngle_),
        forceMagnitude_(other.forceMagnitude_), drag_(other.drag_), angularDrag_(other.angularDrag_), colliderMask_(other.colliderMask_) {}

private:
    friend class Physics2DWorld;
    void ApplyForces(Physics2DWorld& world);

    float forceAngle_ = 0.0f;
    bool useGlobalAngle_ = false;
    float forceMagnitude_ = 0.0f;
    float drag_ = 0.0f;
    float angularDrag_ = 0.0f;
    LayerMask colliderMask_ = kAllLayers;
    Physics2DWorld* world_ = nullptr;
};

}  // namespace engine
