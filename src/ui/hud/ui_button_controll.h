#pragma once
/// UIButtonControll: a grip that lets the player move an on-screen control by dragging it and
/// resize it by tapping it. The grip sits on the control (its parent); a drag carries the
/// control with the pointer, and a tap (the pointer lifted within 5 pixels of where it went
/// down) makes it a tenth larger, from twice its size back to half. One grip drags at a time.
/// Canvas units for positions, screen pixels for the tap's reach. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace vantrel {

class UIButtonControll : public engine::Component, public engine::ui::PointerHandler {
public:
    /// A pointer that moved less than this on both axes (screen pixels) tapped.
    static constexpr float kTapReach = 5.0f;
    static constexpr float kScaleStep = 0.1f;
    static constexpr float kLargest = 2.0f;
    static constexpr float kSmallest = 0.5f;

    /// A drag of some grip is in progress.
    static inline bool enTouch = false;

    /// The control that moves: the grip's parent.
    engine::Ref<engine::ui::RectTransform> tr;
    /// Its base scale (set in the scene) and the factor on it.
    glm::vec3 scale0{1.0f};
    float scaleK = 1.0f;

    void OnCreated() override;
    void OnDestroyed() override;

    /// The pointer went down on the grip at `screen` pixels, `position` canvas units.
    void Down(glm::vec2 screen, glm::vec2 position);
    /// The pointer moved to `position` while held.
    void Move(glm::vec2 position);
    /// The pointer was lifted at `screen` pixels.
    void Up(glm::vec2 screen);
    bool Dragging() const { return dragging; }

    bool TakesPress() const override { return true; }
    bool TakesDrag() const override { return true; }
    void OnPointerDown(const engine::ui::PointerEvent& event) override { Down(event.screen, event.position); }
    void OnDrag(const engine::ui::PointerEvent& event) override { Move(event.position); }
    void OnPointerUp(const engine::ui::PointerEvent& event, bool) override { Up(event.screen); }
    void OnEndDrag(const engine::ui::PointerEvent& event) override { Up(event.screen); }

private:
    glm::vec2 pos0{0.0f};   ///< screen pixels at the press
    glm::vec2 delta{0.0f};  ///< pointer minus the control's position at the press
    bool dragging = false;
};

}  // namespace vantrel
