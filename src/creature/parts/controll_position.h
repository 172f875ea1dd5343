#pragma once
/// ControllPosition ("position control"): the base of every pooled world object (food, decor,
/// currents, bubbles, crystals) and of creature locomotion. In its turns of the update queue it
/// culls the object once it drifts more than 55 world units (times the player's scale) from the
/// camera on either axis, handing it back to its pool; it switches its physics body off while
/// nobody sees it. Main thread only; the statics are shared by every object without locking.

#include "creature/parts/visible_control.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/scene/component.h"
#include "engine/scene/object.h"
#include "engine/scene/ref.h"
#include "framework/core/ochered.h"

namespace vantrel {

/// What a pooled object needs of the pool that made it (the world's object pools implement it).
class IObjectPool {
public:
    virtual ~IObjectPool() = default;
    /// The pool was torn down: objects coming back are destroyed, not kept.
    virtual bool WasDestroyed() const = 0;
    /// Takes the object back: deactivates it and keeps it for reuse (or destroys it).
    virtual void Put(engine::Object& object) = 0;
};

class ControllPosition : public engine::Component, public MyFramework::IOchered, public IVisibleControl {
public:
    /// Half the side of the square around the camera that objects stay in, at player scale 1.
    static constexpr float kCullDistance = 55.0f;

    /// The object whose position is tested (its own, set on the template or by the spawner).
    engine::Ref<engine::Object> trans;
    /// The body whose simulation follows visibility; may be empty.
    engine::Ref<engine::Rigidbody2D> rig;
    /// Whether visibility switches the body; cleared for objects carried by another object.
    bool visibleControll = true;
    /// The pool that owns this object: a component implementing `IObjectPool`.
    engine::Ref<engine::Component> pullObject;
    /// Distance culling armed; cleared when the object leaves, set again by `ResetObject`.
    bool controllEnable = true;

    /// The culling centre: the main camera's object. A weak handle: when the camera is gone
    /// (a scene change) culling pauses until `Init` takes the new one.
    static engine::Ref<engine::Object> gamerTransform;
    /// Clear everything: every queued object leaves at its next turn.
    static bool erazeAll;
    /// The world scale of the player's creature; distances grow with it. The statistics of
    /// the player's creature keep it up to date; 1 when a scene is set up.
    static float playerScale;

    /// Takes the current main camera as the culling centre unless the one held is still alive.
    static void Init();

    // The update queue's turn and the visibility receivers; subclasses refine them.
    bool ScriptUpdate() override;
    virtual void Controll();
    void ResetObject() override;
    virtual void PositionFar();
    void Visible() override;
    void Invisible() override;
    engine::Ref<engine::Object> gameObjectScript() override { return thisGameObject; }

    bool IsVisible() const { return visible; }

protected:
    bool visible = true;

private:
    void HandBack();

    engine::Ref<engine::Object> thisGameObject;
};

}  // namespace vantrel
