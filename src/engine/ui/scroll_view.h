#pragma once
/// A window onto content larger than itself: the content (a child of the viewport, anchored at
/// the viewport's top left) moves under the pointer while dragged (mouse or finger) and glides on
/// after release, slowing by `decelerationRate` each second, never past its ends. The viewport
/// carries a `RectMask`, so what lies outside it is neither drawn nor pressed. The wheel scrolls
/// too. Presses on buttons in the content that become drags are cancelled (pointer_router.h).
/// `SetNormalisedPosition(WithoutNotify)` jumps to a place. Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/rect_transform.h"

#include <vector>

namespace engine::ui {

class ScrollView : public Component, public PointerHandler {
public:
    Ref<RectTransform> viewport;
    Ref<RectTransform> content;
    bool horizontal = false;
    bool vertical = true;
    bool inertia = true;
    /// The fraction of the speed kept after one second of gliding.
    float decelerationRate = 0.135f;
    /// Canvas units one wheel step moves.
    float wheelStep = 48.0f;

    /// Speed in canvas units a second (content movement), while gliding.
    glm::vec2 Velocity() const { return velocity; }
    /// 0..1 on each axis: (0, 1) is the top left, as a list starts.
    glm::vec2 NormalisedPosition() const;
    void SetNormalisedPosition(glm::vec2 position);
    void SetNormalisedPositionWithoutNotify(glm::vec2 position);
    void AddListener(Callback<glm::vec2> listener) { listeners.push_back(std::move(listener)); }

    bool TakesDrag() const override { return true; }
    bool TakesScroll() const override { return true; }
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    void OnScroll(glm::vec2 steps) override;
    void OnFrame() override;

private:
    /// How far the content can move: x to the left, y upwards, in canvas units.
    glm::vec2 Overflow() const;
    /// Moves the content by `delta` (canvas units), clamped; true when it moved.
    bool MoveBy(glm::vec2 delta, bool notify = true);
    void Notify();

    glm::vec2 velocity{0.0f};
    glm::vec2 dragMoved{0.0f};
    bool dragging = false;
    std::vector<Callback<glm::vec2>> listeners;
};

}  // namespace engine::ui
