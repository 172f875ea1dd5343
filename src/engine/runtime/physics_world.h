#pragma once
/// The hook through which a physics simulation joins the frame loop: when one is set, the loop
/// calls `Step` once for each fixed step, after the components' `OnPhysicsStep` and before the
/// tasks that wait for a physics step. Contacts found in a step are reported from inside
/// `Step` through `Object::Broadcast`. Main thread only.

namespace engine {

class PhysicsWorld {
public:
    virtual ~PhysicsWorld() = default;
    /// Advances the simulation by `seconds` of game time (the fixed step).
    virtual void Step(float seconds) = 0;
};

}  // namespace engine
