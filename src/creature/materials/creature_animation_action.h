#pragma once
/// The relay from a part's animation clip to its behaviour: the clip's events "StartAction" and
/// "EndAction" (a jaw wide open and shut again, a weapon letting go) reach the nearest
/// `IAnimationAction` on the relay's object or above it. Events fire without a window, so jaws
/// bite and weapons fire on the server and in tests as on screen. Main thread only.

#include "creature/materials/creature_animation_controller.h"
#include "creature/parts/animation_action.h"
#include "engine/animation/animation.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace vantrel {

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
