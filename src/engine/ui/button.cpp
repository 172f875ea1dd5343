#include "engine/ui/button.h"

namespace engine::ui {

void Button::Click() {
    if (!Interactable() || !Running()) return;
    // A copy: a listener may add or remove listeners, or destroy this button.
    std::vector<Callback<>> calls = listeners;
    for (const Callback<>& call : calls) call();
}

void Button::OnPointerClick(const PointerEvent&) { Click(); }

}  // namespace engine::ui
