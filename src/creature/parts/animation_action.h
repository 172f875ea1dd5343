#pragma once
/// IAnimationAction: what a part behaviour implements to act on its clip's events (a jaw closing
/// on its bite, a weapon letting go, a tail's stroke ending). The clip's event relay on the
/// part's animated child (`AnimationAction`, creature/materials/creature_animation_action.h)
/// finds it among its parents, hands it the animation controller and forwards the events
/// "StartAction" and "EndAction". Main thread only.

#include "engine/scene/ref.h"

namespace vantrel {

class AnimationController;

/// A part behaviour that acts on its clip's events.
class IAnimationAction {
public:
    virtual ~IAnimationAction() = default;
    virtual void StartAction() = 0;
    virtual void EndAction() = 0;
    /// The animation controller of the relay's object, handed over when the relay is created.
    virtual void SetAnimationController(engine::Ref<AnimationController> controller) = 0;
};

}  // namespace vantrel
