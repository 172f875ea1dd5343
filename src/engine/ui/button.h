#pragma once
/// A button: pressed and released over it, it calls its listeners once. Listeners are
/// `Callback`s bound to a component by `Ref`, so a cloned button calls the clone's components and
/// a listener whose component is gone is skipped. Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/selectable.h"

#include <vector>

namespace engine::ui {

class Button : public Selectable {
public:
    /// A box's back or cancel button: Escape presses it (keyboard_focus.h).
    bool cancel = false;

    void AddListener(Callback<> listener) { listeners.push_back(std::move(listener)); }
    void RemoveAllListeners() { listeners.clear(); }
    std::size_t ListenerCount() const { return listeners.size(); }

    /// Calls the listeners as a click would (when interactable).
    void Click();

    void OnPointerClick(const PointerEvent& event) override;
    void OnSubmitKey() override { Click(); }

private:
    std::vector<Callback<>> listeners;
};

}  // namespace engine::ui
