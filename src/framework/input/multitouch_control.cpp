/*
 * Each frame drops dead receivers, then runs the down, move and up steps over three parallel
 * lists, in which one index stands for one receiver. The down step assigns new pointers, the move
 * step refreshes the positions of those held, and the up step reports releases and removes
 * receivers left without pointers. The order matters, because the up step indexes positions that
 * the move step has rebuilt.
 */
#include "framework/input/multitouch_control.h"

#include <algorithm>

#include "framework/input/input_manager.h"

namespace MyFramework {
namespace {

// The first matching component wins; an object without one gives an empty ref.
engine::Ref<engine::Component> ReceiverOn(const engine::Object& object) {
    for (const auto& component : object.GetComponents<engine::Component>()) {
        if (dynamic_cast<IMultiTouch*>(&component.Get()) != nullptr) return component;
    }
    return {};
}

// The reference cast throws on a mismatch, so pass only refs that came from `ReceiverOn`.
IMultiTouch& AsReceiver(const engine::Ref<engine::Component>& receiver) { return dynamic_cast<IMultiTouch&>(*receiver); }

}  // namespace

void MultitouchControl::OnStart() {
    if (defaultTouch) defaultITouch = ReceiverOn(*defaultTouch);
}

void MultitouchControl::OnFrame() {
    DropDeadReceivers();
    DownStep();
    MoveStep();
    UpStep();
}

void MultitouchControl::DropDeadReceivers() {
    // Going backwards keeps the indexes still to visit valid while erasing. All three lists must
    // lose the same index.
    for (size_t i = touchNow.size(); i-- > 0;) {
        if (touchNow[i]) continue;
        touchNow.erase(touchNow.begin() + static_cast<ptrdiff_t>(i));
        touchId.erase(touchId.begin() + static_cast<ptrdiff_t>(i));
        touchPosition.erase(touchPosition.begin() + static_cast<ptrdiff_t>(i));
    }
}

engine::Ref<engine::Component> MultitouchControl::ReceiverUnder(glm::vec2 screen) const {
    if (const auto hit = InputManager::PickForRouting(screen, kPickDistance)) {
        const engine::Ref<engine::Object>& owner = hit->body ? hit->body : hit->object;
        if (owner) {
            if (auto receiver = ReceiverOn(*owner)) return receiver;
        }
    }
    return defaultITouch;
}

size_t MultitouchControl::ReceiverSlot(const engine::Ref<engine::Component>& receiver) {
    const auto found = std::find(touchNow.begin(), touchNow.end(), receiver);
    if (found != touchNow.end()) return static_cast<size_t>(found - touchNow.begin());
    touchNow.push_back(receiver);
    touchId.emplace_back();
    touchPosition.emplace_back();
    return touchNow.size() - 1;
}

void MultitouchControl::DownStep() {
    const std::vector<int> ids = InputManager::GetAllTouchDownId();
    // Blanks the pointers held from before, so `ClickDown` shows only new ones. Receivers without
    // a new pointer are called too.
    for (auto& positions : touchPosition) std::fill(positions.begin(), positions.end(), noTouch);
    for (const int id : ids) {
        const glm::vec2 screen = InputManager::GetTouchPosition(id);
        const auto receiver = ReceiverUnder(screen);
        if (!receiver) continue;  // no receiver under it and no default set
        const size_t slot = ReceiverSlot(receiver);
        touchId[slot].push_back(id);
        touchPosition[slot].push_back(screen);
    }
    for (size_t i = 0; i < touchNow.size(); ++i) {
        // Tested again because a receiver called earlier in the loop may have destroyed this one.
        if (touchNow[i]) AsReceiver(touchNow[i]).ClickDown(touchPosition[i]);
    }
}

void MultitouchControl::MoveStep() {
    for (size_t i = 0; i < touchNow.size(); ++i) {
        // Rebuilding from the ids makes both lists equally long again, which `UpStep` needs for
        // its shared index `k`.
        touchPosition[i].clear();
        for (const int id : touchId[i]) touchPosition[i].push_back(InputManager::GetTouchPosition(id));
        if (touchNow[i]) AsReceiver(touchNow[i]).ClickMove(touchPosition[i]);
    }
}

void MultitouchControl::UpStep() {
    for (size_t i = 0; i < touchNow.size(); ++i) {
        for (size_t k = 0; k < touchId[i].size(); ++k) {
            const int id = touchId[i][k];
            if (InputManager::IsTouchUp(id)) {
                touchPosition[i][k] = InputManager::GetTouchPosition(id);
                // Marked rather than erased, so positions still line up with ids: if the second of
                // two pointers is released, `ClickUp` gets `noTouch` and then its position.
                touchId[i][k] = touchOff;
            } else {
                touchPosition[i][k] = noTouch;
            }
        }
        if (touchNow[i]) AsReceiver(touchNow[i]).ClickUp(touchPosition[i]);
    }
    // Released ids go; the position lists keep their length until the next move step.
    for (auto& ids : touchId) std::erase(ids, touchOff);
    for (size_t i = touchNow.size(); i-- > 0;) {
        if (!touchId[i].empty()) continue;
        touchNow.erase(touchNow.begin() + static_cast<ptrdiff_t>(i));
        touchId.erase(touchId.begin() + static_cast<ptrdiff_t>(i));
        touchPosition.erase(touchPosition.begin() + static_cast<ptrdiff_t>(i));
    }
}

}  // namespace MyFramework
