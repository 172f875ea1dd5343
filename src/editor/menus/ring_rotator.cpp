/*
 * Turns the ring object in `rod` about its local z between `minRot` and `maxRot`: by drag, by
 * keys, or by a drift that swings from one limit to the other. ButtOn records the ring's angles
 * and the pointer's angle, and Drag sets z from the difference to that record, so ButtOn has to
 * run before Drag. `dvig` marks a drag in progress and holds the drift off. Drag also leaves in
 * `koefDvid` the direction the drift takes after release.
 */
#include "editor/menus/ring_rotator.h"

#include "editor/menus/widget_place.h"
#include "engine/input/input_system.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/ui/keyboard_focus.h"
#include "framework/input/input_manager.h"

#include <algorithm>
#include <cmath>

namespace vantrel::editor {

using MyFramework::InputManager;

// A pointer straight right of the centre gives about -90, straight left about 90. The value jumps
// between about 180 and -180 straight below the centre.
float PointerAngle(glm::vec2 pointer, glm::vec2 centre) {
    const float dx = pointer.x - centre.x;
    const float dy = pointer.y - centre.y;
    float r = std::sqrt(dx * dx + dy * dy);
    if (r == 0) r = 0.001f;
    const float s = dy / r;
    float c = dx / r;
    if (c == 0) c = 0.001f;
    // Measured from the upward axis, growing anticlockwise; pi is taken as 22/7 as the ring
    // rotation has always done (the same factor on both ends of a drag, so nothing drifts).
    return std::atan2(c, s) * -7.0f * 180.0f / 22.0f;
}

void RotetionC::OnEnable() { dvig = false; }

void RotetionC::OnStart() {
    butt = GetObject().GetComponent<engine::ui::Button>();
    k = koef * 0.001f;
    if (engine::Object* ring = rod.TryGet()) {
        rot0 = rot = rot2 = ring->transform.LocalEulerAngles();
        pos0 = ring->transform.Position();
        glm::vec2 screen = ScreenPointOf(*ring);
        pos00 = {screen.x, screen.y, 0};
    }
}

// Takes off one turn at most and never adds one. With `inverce` an angle of 350 becomes -10, so
// limits on both sides of zero can be compared with it; without it 350 stays.
float RotetionC::Reduce(float z) const {
    if (z > (inverce ? 180.0f : 360.0f)) z -= 360.0f;
    return z;
}

float RotetionC::CurrentZ() const {
    engine::Object* ring = rod.TryGet();
    return ring ? Reduce(ring->transform.LocalEulerAngles().z) : 0.0f;
}

glm::vec2 RotetionC::RingCentreOnScreen() const {
    engine::Object* ring = rod.TryGet();
    return ring ? ScreenPointOf(*ring) : glm::vec2(pos00);
}

glm::vec2 RotetionC::CornerOnScreen() const {
    engine::Object* corner = tr.TryGet();
    return corner ? ScreenPointOf(*corner) : glm::vec2(0, 0);
}

void RotetionC::SetZ(float z) {
    if (engine::Object* ring = rod.TryGet()) ring->transform.SetLocalEulerAngles({rot0.x, rot0.y, z});
}

void RotetionC::ButtOn() {
    dvig = true;
    // Taking the ring's present angle as the base keeps it from jumping when it is grabbed.
    if (engine::Object* ring = rod.TryGet()) rot0 = rot = rot2 = ring->transform.LocalEulerAngles();
    mousePos0 = InputManager::GetTouchPosition();
    mouseRot0.z = PointerAngle(mousePos0, RingCentreOnScreen());
}

void RotetionC::Drag(glm::vec2 pointer) {
    mousePos = pointer;
    rotM.z = PointerAngle(pointer, RingCentreOnScreen()) - mouseRot0.z;
    // Drift subtracts `koefDvid`, so 1 lowers z. Pressed at pointer angle -30 with the ring at 40,
    // a move to -50 gives a difference of -20: z becomes 20, limits permitting, and the drift goes
    // on downwards.
    koefDvid = rotM.z < 0 ? 1.0f : -1.0f;
    float z = Reduce(rotM.z + rot0.z);
    // std::clamp needs its upper bound not below the lower one, hence the max.
    z = std::clamp(z, minRot, std::max(minRot, maxRot));
    SetZ(z);
}

void RotetionC::Drift() {
    const auto dt = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    float z = Reduce(CurrentZ() - koefDvid * kDriftSpeed * dt);
    if (z <= minRot) {
        z = minRot;
        koefDvid = -koefDvid;
    } else if (z >= maxRot) {
        z = maxRot;
        koefDvid = -koefDvid;
    }
    if (engine::Object* ring = rod.TryGet()) {
        glm::vec3 euler = ring->transform.LocalEulerAngles();
        ring->transform.SetLocalEulerAngles({euler.x, euler.y, z});
    }
}

void RotetionC::TurnBy(float degrees) {
    // A ring with a range of one degree or less stays still, as it does in OnFrame's drift.
    if (maxRot - minRot <= 1.0f) return;
    float z = std::clamp(Reduce(CurrentZ() + degrees), minRot, maxRot);
    if (engine::Object* ring = rod.TryGet()) {
        glm::vec3 euler = ring->transform.LocalEulerAngles();
        ring->transform.SetLocalEulerAngles({euler.x, euler.y, z});
    }
}

void RotetionC::OnMoveKey(glm::ivec2 step) {
    if (!Running()) return;
    // Right and up turn the same way, so a step of (1, -1) cancels to no turn.
    TurnBy(static_cast<float>(step.x + step.y) * kKeyStep * keyTurn);
}

bool RotetionC::InTouchArea(glm::vec2 pointer) const {
    const glm::vec2 corner = CornerOnScreen();
    const bool onSide = cy > 0 ? pointer.x > corner.x : pointer.x < corner.x;
    return onSide && pointer.y < corner.y;
}

bool RotetionC::MouseRestsOnRing() const {
    const engine::InputSystem* system = engine::InputSystem::Current();
    if (system == nullptr || !system->State().MousePresent()) return false;
    return InTouchArea(system->State().MousePosition());
}

bool RotetionC::FocusOnRing() const {
    const engine::Ref<engine::ui::Selectable> focused = engine::ui::KeyboardFocus::Focused();
    const engine::Object* ring = rod.TryGet();
    if (!focused || ring == nullptr) return false;
    // The ring's buttons are its descendants, so the walk goes up from the focused object until it
    // meets the ring.
    for (const engine::Object* at = &focused->GetObject(); at != nullptr; at = at->Parent())
        if (at == ring) return true;
    return false;
}

void RotetionC::OnFrame() {
    if (!rod.Alive()) return;
    if (InputManager::IsTouchDown()) {
        const int id = InputManager::GetTouchDownId(true);
        if (InTouchArea(InputManager::GetTouchPosition(id))) {
            ButtOn();
        } else {
            dvig = false;
        }
    }
    // A release wins over a drag in the same frame, and the drift may resume at once.
    if (InputManager::IsTouchUp()) {
        dvig = false;
    } else if (dvig) {
        Drag(InputManager::GetTouchPosition());
        return;
    }
    // The drift waits while the mouse rests over the ring, so the button aimed at stays under it,
    // and while the keys are on one of its buttons, so the framed button stays put and Tab walks
    // the buttons in the order they show.
    if (!dvig && maxRot - minRot > 1.0f && !MouseRestsOnRing() && !FocusOnRing()) Drift();
}

void RingDragArea::OnBeginDrag(const engine::ui::PointerEvent& /*event*/) {
    if (RotetionC* turning = rotator.TryGet(); turning && turning->Running()) turning->ButtOn();
}

// Unlike the start of a drag, its end does not depend on Running().
void RingDragArea::OnEndDrag(const engine::ui::PointerEvent& /*event*/) {
    if (RotetionC* turning = rotator.TryGet()) turning->ButtOff();
}

}  // namespace vantrel::editor
