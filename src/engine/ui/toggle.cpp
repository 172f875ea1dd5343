/*
 * Clicks and the submit key both flip the state through SetIsOn, which redraws first and then
 * calls listeners. Setting the state it already has does nothing.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::SetIsOn(bool on) {
    if (on == isOn) return;
    SetIsOnWithoutNotify(on);
    // Copied so that a listener may add another during the calls.
    std::vector<Callback<bool>> calls = listeners;
    for (const Callback<bool>& call : calls) call(isOn);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn = on;
    ShowState();
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetIsOn(!isOn);
}

void Toggle::OnSubmitKey() {
    if (Interactable()) SetIsOn(!isOn);
}

void Toggle::ShowState() {
    Selectable::ShowState();
    if (Graphic* check = checkmark.TryGet()) check->SetEnabled(isOn);
}

}  // namespace engine::ui
