#pragma once
/// IAnimationAction: what a part behaviour implements to act on its clip's events, "StartAction"
/// and "EndAction" (a jaw wide open and shut again, a weapon letting go). The relay that hears
/// the clip (`AnimationAction`, creature_animation_action.h) hands it the part's animation
/// controller when it is created. Main thread only.

#include "engine/scene/ref.h"

namespace vantrel {

class AnimationController;

class IAnimationAction {
public:
    virtual ~IAnimationAction() = default;
    virtual void StartAction() = 0;
    virtual void EndAction() = 0;
    /// The animation controller of the relay's object, handed over when the relay is created.
    virtual void SetAnimationController(engine::Ref<AnimationController> controller) = 0;
};

}  // namespace vantrel
