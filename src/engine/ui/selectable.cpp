/*
 * Keeps one pressed flag and one interactable flag and shows them through the tint and the
 * object's scale. Release, cancel, disabling and switching off all end a press through SetPressed,
 * so the scale is restored exactly once.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/object.h"

namespace engine::ui {

void Selectable::OnCreated() {
    if (!targetGraphic) targetGraphic = GetObject().GetComponent<Graphic>();
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (!interactable) SetPressed(false);
    ShowState();
}

void Selectable::OnPointerDown(const PointerEvent&) {
    if (interactable) SetPressed(true);
}

void Selectable::OnPointerUp(const PointerEvent&, bool) { SetPressed(false); }

void Selectable::OnPressCancelled() { SetPressed(false); }

void Selectable::OnDisable() { SetPressed(false); }

bool Selectable::OnMoveKey(glm::ivec2 step) { return !onMoveKey.Empty() && onMoveKey(step); }

void Selectable::SetPressed(bool value) {
    // Without this return, a second press would save the already shrunken scale as restScale, and
    // the object would never return to its full size.
    if (value == pressed) return;
    pressed = value;
    Transform& transform = GetObject().transform;
    if (pressed) {
        restScale = transform.LocalScale();
        transform.SetLocalScale(restScale * glm::vec3(pressedScale, pressedScale, 1.0f));
    } else {
        transform.SetLocalScale(restScale);
    }
    ShowState();
}

void Selectable::ShowState() {
    Graphic* graphic = targetGraphic.TryGet();
    if (graphic == nullptr) return;
    // Being switched off wins over being pressed.
    graphic->SetTint(!interactable ? disabledTint : pressed ? pressedTint : normalTint);
}

}  // namespace engine::ui
