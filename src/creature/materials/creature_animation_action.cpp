/*
 * Looks up the scene tree once for a component that implements `IAnimationAction`, gives it the
 * animation controller of the relay's own object, and passes the two named clip events on to it.
 * Other event names are ignored, and without a target nothing happens.
 */
#include "creature/materials/creature_animation_action.h"

#include "engine/scene/object.h"

namespace vantrel {

void AnimationAction::OnCreated() {
    if (animationAction) return;
    // The `break` leaves only the loop over components; the outer loop ends through its test of
    // `animationAction`, so the nearest match wins.
    for (engine::Object* object = &GetObject(); object != nullptr && !animationAction; object = object->Parent())
        for (const engine::Ref<engine::Component>& component : object->GetComponents<engine::Component>())
            if (dynamic_cast<IAnimationAction*>(component.TryGet())) {
                animationAction = component;
                break;
            }
    if (IAnimationAction* target = Target()) target->SetAnimationController(GetObject().GetComponent<AnimationController>());
}

IAnimationAction* AnimationAction::Target() const { return dynamic_cast<IAnimationAction*>(animationAction.TryGet()); }

void AnimationAction::OnAnimationEvent(const engine::AnimationEvent& event) {
    if (event.name == "StartAction") {
        StartAction();
    } else if (event.name == "EndAction") {
        EndAction();
    }
}

void AnimationAction::StartAction() {
    if (IAnimationAction* target = Target()) target->StartAction();
}

void AnimationAction::EndAction() {
    if (IAnimationAction* target = Target()) target->EndAction();
}

}  // namespace vantrel
