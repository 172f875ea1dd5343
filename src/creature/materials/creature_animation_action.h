#pragma once
/// The relay from a part's animation clip to its behaviour: the clip's events "StartAction" and
/// "EndAction" (a jaw closing on its bite, a weapon letting go) reach the nearest
/// `IAnimationAction` on the relay's object or above it. Events fire without a window, so jaws
/// bite and weapons fire on the server and in tests as on screen. Main thread only.

#include "creature/materials/creature_animation_controller.h"
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace vantrel {

/// A part behaviour that acts on its clip's events.
class IAnimationAction {
public:
    virtual ~IAnimationAction() = default;
    virtual void StartAction() = 0;
    virtual void EndAction() = 0;
    /// The animation controller of the relay's object, handed over when the relay is created.
    virtual void SetAnimationController(engine::Ref<AnimationController> controller) = 0;
};

class AnimationAction : public engine::Component, public engine::AnimationEventReceiver {
public:
    /// The behaviour that hears the events: a component implementing `IAnimationAction`.
    /// Found when the relay is created unless set before.
    engine::Ref<engine::Component> animationAction;

    void OnCreated() override;
    void OnAnimationEvent(const engine::AnimationEvent& event) override;
    void StartAction();
    void EndAction();

private:
    IAnimationAction* Target() const;
};

}  // namespace vantrel
