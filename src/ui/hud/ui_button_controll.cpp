/*
 * Turns pointer events into a drag or a tap on the parent control. `Down` claims the shared
 * `enTouch` and remembers where the press began, `Move` carries the control, and `Up` frees the
 * claim and decides whether it was a tap.
 */
#include "ui/hud/ui_button_controll.h"

#include "engine/scene/object.h"

#include <cmath>

namespace vantrel {

void UIButtonControll::OnCreated() {
    if (engine::Object* parent = GetObject().Parent()) tr = parent->GetComponent<engine::ui::RectTransform>();
}

void UIButtonControll::OnDestroyed() {
    // A grip destroyed in mid-drag must give up the shared claim, or no other grip could start a
    // drag.
    if (dragging) enTouch = false;
}

void UIButtonControll::Down(glm::vec2 screen, glm::vec2 position) {
    engine::ui::RectTransform* control = tr.TryGet();
    if (enTouch || !control) return;
    enTouch = true;
    dragging = true;
    // Keeping this distance stops the control from jumping to the pointer.
    delta = position - control->anchoredPosition;
    pos0 = screen;
}

void UIButtonControll::Move(glm::vec2 position) {
    if (!dragging) return;
    if (engine::ui::RectTransform* control = tr.TryGet()) control->anchoredPosition = position - delta;
}

void UIButtonControll::Up(glm::vec2 screen) {
    // Both pointer-up and end-of-drag lead here; the flag lets only the first count, so one tap
    // cannot resize twice.
    if (!dragging) return;
    dragging = false;
    enTouch = false;
    const bool tap = std::abs(screen.x - pos0.x) < kTapReach && std::abs(screen.y - pos0.y) < kTapReach;
    if (!tap) return;
    scaleK += kScaleStep;
    if (scaleK > kLargest) scaleK = kSmallest;
    if (engine::ui::RectTransform* control = tr.TryGet()) control->GetObject().transform.SetLocalScale(scaleK * scale0);
}

}  // namespace vantrel
