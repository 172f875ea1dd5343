/*
 * Each pair is one shared object listed on both the trigger and the controller. Whichever side
 * ends it reports the exit to the trigger and removes the pair from the other side's list, so the
 * two lists must change together.
 */
#include "framework/core/trigger_pairs.h"

#include "engine/scene/object.h"

#include <algorithm>

namespace MyFramework {
namespace {
// Compares pointers, so only this very pair is removed, not another with equal contents.
void Forget(std::vector<TriggerPair>& list, const TriggerPair& pair) { std::erase(list, pair); }
}  // namespace

void TriggerColliderController::EndPairs() {
    if (isDestroy) return;
    // Set before any callback, so a disable followed by a destroy, or a nested call, reports
    // nothing twice.
    isDestroy = true;
    // Iterates a copy because an exit action may change `triggers`; the copy also keeps the pairs
    // alive.
    const auto pairs = triggers;
    for (const auto& pair : pairs) {
        if (TriggerSystemControlHelper* trigger = pair->main.TryGet()) {
            trigger->OnTriggerExitAction(*this);
            Forget(trigger->triggers, pair);
        }
    }
    triggers.clear();
}

void TriggerSystemControlHelper::ColliderEntered(engine::Component& collider) {
    if (isDestroy) return;
    const engine::Ref<TriggerColliderController> controller = collider.GetObject().GetComponent<TriggerColliderController>();
    // A collider that carries no controller is not tracked: it has nothing to pair with.
    if (!controller) return;
    auto pair = std::make_shared<TriggerSystemControlCase>(
        TriggerSystemControlCase{controller, engine::Ref<TriggerSystemControlHelper>(this)});
    // Listed on both sides before the enter action runs, so the action already sees the pair.
    triggers.push_back(pair);
    controller->triggers.push_back(pair);
    OnTriggerEnterAction(*controller);
}

void TriggerSystemControlHelper::ColliderLeft(const engine::Component& collider) {
    if (isDestroy) return;
    auto found = std::find_if(triggers.begin(), triggers.end(), [&](const TriggerPair& pair) {
        TriggerColliderController* controller = pair->targetCollider.TryGet();
        return controller != nullptr && controller->mainCollider.TryGet() == &collider;
    });
    if (found == triggers.end()) return;
    // Holds the pair by value: the exit action may change the list and invalidate `found`, and
    // both lists are about to drop it.
    const TriggerPair pair = *found;
    TriggerColliderController& controller = *pair->targetCollider;
    OnTriggerExitAction(controller);
    Forget(controller.triggers, pair);
    Forget(triggers, pair);
}

void TriggerSystemControlHelper::EndPairs() {
    if (isDestroy) return;
    isDestroy = true;
    // The same copy rule as on the controller's side; here the exit action is this trigger's own,
    // and a controller that no longer resolves is skipped without a report.
    const auto pairs = triggers;
    for (const auto& pair : pairs) {
        if (TriggerColliderController* controller = pair->targetCollider.TryGet()) {
            OnTriggerExitAction(*controller);
            Forget(controller->triggers, pair);
        }
    }
    triggers.clear();
}

}  // namespace MyFramework
