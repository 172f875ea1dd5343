#pragma once
/// RotetionC ("rotation control"): turns an open ring (`rod`) by dragging around its centre, and
/// lets it drift slowly (2 degrees a second) between its limits while nobody drags it, no mouse
/// pointer rests over it and none of its buttons has the keyboard focus (so the button aimed at,
/// by the pointer or by the keys, stays where the player sees it). A drag
/// counts only when it starts on the ring's side of the touch-area corner `tr`: right of it when
/// `cy` > 0, else left of it, and below it. Angles are the ring object's local euler z, degrees.
/// The arrow keys turn the focused ring too. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/pointer_handler.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vantrel::editor {

/// The pointer angle about a ring centre, degrees from the upward axis, with pi taken as 22/7.
float PointerAngle(glm::vec2 pointer, glm::vec2 centre);

class RotetionC : public engine::Component {
public:
    /// Degrees a second of the idle drift.
    static constexpr float kDriftSpeed = 2.0f;
    /// Degrees one arrow key press turns a ring.
    static constexpr float kKeyStep = 10.0f;

    /// The ring turned.
    engine::Ref<engine::Object> rod;
    /// Corner of the touch area.
    engine::Ref<engine::Object> tr;
    /// Side of the touch area: > 0 right of `tr`, else left.
    float cy = 1;
    /// Limits of the z angle, degrees.
    float minRot = 0;
    float maxRot = 0;
    /// Angles above 180 count as negative (else above 360).
    bool inverce = true;
    /// Direction of the idle drift.
    float koefDvid = 1;
    float koef = 6;
    float k = 0;
    /// Being dragged.
    bool dvig = false;
    glm::vec3 rot0{0, 0, 0}, rot{0, 0, 0}, rot2{0, 0, 0}, rotM{0, 0, 0}, mouseRot0{0, 0, 0};
    /// Own button (found at start).
    engine::Ref<engine::ui::Button> butt;
    // Work values.
    glm::vec3 pos0{0, 0, 0}, pos{0, 0, 0}, pos00{0, 0, 0}, pos1{0, 0, 0}, pos2{0, 0, 0};
    glm::vec2 mousePos{0, 0}, mousePos0{0, 0};
    float a0 = 0, b0 = 0, c0 = 0, sin = 0, cos = 0, speed = 0, c = 0, t0 = 0, t1 = 0, temp = 0, sin1 = 0, sin2 = 0;

    /// Starts a drag at the pointer now.
    void ButtOn();
    void ButtOff() { dvig = false; }
    /// Which way an arrow turns the ring: right and up turn it by `keyTurn` x `kKeyStep` degrees
    /// (a part ring shows its later buttons turned clockwise, a texture ring anticlockwise).
    float keyTurn = -1;

    /// Turns the ring by `degrees` within its limits.
    void TurnBy(float degrees);
    /// An arrow key on one of the ring's buttons (their `onMoveKey`).
    void OnMoveKey(glm::ivec2 step);
    /// The ring's z angle now, reduced into the range of `inverce`.
    float CurrentZ() const;

    void OnEnable() override;
    void OnStart() override;
    void OnFrame() override;

private:
    float Reduce(float z) const;
    /// Whether a screen point is in the ring's touch area (see `tr` and `cy`).
    bool InTouchArea(glm::vec2 pointer) const;
    bool MouseRestsOnRing() const;
    /// Whether the keyboard focus is on one of the ring's buttons.
    bool FocusOnRing() const;
    glm::vec2 RingCentreOnScreen() const;
    glm::vec2 CornerOnScreen() const;
    void Drag(glm::vec2 pointer);
    void Drift();
    void SetZ(float z);
};

/// The touch area of a ring: a drag that starts on it, or on one of the ring's buttons (whose
/// press the drag then cancels), turns the ring through its rotator.
class RingDragArea : public engine::Component, public engine::ui::PointerHandler {
public:
    engine::Ref<RotetionC> rotator;

    bool TakesDrag() const override { return true; }
    void OnBeginDrag(const engine::ui::PointerEvent& event) override;
    void OnEndDrag(const engine::ui::PointerEvent& event) override;
};

}  // namespace vantrel::editor
