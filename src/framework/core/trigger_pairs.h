#pragma once
/// Tracking of which marked colliders are inside a 3D trigger volume, so that an exit is
/// reported for every pair when either side is disabled or destroyed, not only when the physics
/// reports the exit. A trigger (`TriggerSystemControlHelper`, subclassed by each concrete
/// trigger) pairs with the `TriggerColliderController` of every collider that enters it; a
/// collider without a controller makes no pair. The first disable or destroy of either side
/// ends its pairs and leaves it inert for good. Main thread only.
///
/// The 3D physics calls `ColliderEntered` and `ColliderLeft` with the collider component that
/// entered or left (the trigger's OnTriggerEnter / OnTriggerExit hand it on).

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <vector>

namespace MyFramework {

class TriggerColliderController;
class TriggerSystemControlHelper;

/// One pair of a controller inside a trigger.
struct TriggerSystemControlCase {
    engine::Ref<TriggerColliderController> targetCollider;
    engine::Ref<TriggerSystemControlHelper> main;
};
using TriggerPair = std::shared_ptr<TriggerSystemControlCase>;

/// On an object whose collider can enter triggers.
class TriggerColliderController final : public engine::Component {
public:
    /// The collider that stands for this object, set up with the scene.
    engine::Ref<engine::Component> mainCollider;
    bool isDestroy = false;
    std::vector<TriggerPair> triggers;

    void OnDisable() override { EndPairs(); }
    void OnDestroyed() override { EndPairs(); }

private:
    void EndPairs();
};

class TriggerSystemControlHelper : public engine::Component {
public:
    bool isDestroy = false;
    std::vector<TriggerPair> triggers;

    /// A collider entered the volume; pairs with its object's controller, if it has one.
    void ColliderEntered(engine::Component& collider);
    /// A collider left the volume; ends the first pair whose controller it stands for.
    void ColliderLeft(const engine::Component& collider);

    void OnDisable() override { EndPairs(); }
    void OnDestroyed() override { EndPairs(); }

protected:
    TriggerSystemControlHelper() = default;
    TriggerSystemControlHelper(const TriggerSystemControlHelper&) = default;
    /// What a pair's start and end mean for a concrete trigger.
    virtual void OnTriggerEnterAction(TriggerColliderController& collider) = 0;
    virtual void OnTriggerExitAction(TriggerColliderController& collider) = 0;

private:
    friend class TriggerColliderController;
    void EndPairs();
};

}  // namespace MyFramework
