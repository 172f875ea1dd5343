#pragma once
/// IAnimationAction: a part behaviour that acts on its clip's events "StartAction" and
/// "EndAction" (a jaw closing on its bite, a weapon letting go, a tail's stroke ending). The
/// relay `AnimationAction` on the clip's object finds it and calls it. Declared with the part
/// behaviours, so that they need not include the animation components. Main thread only.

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
