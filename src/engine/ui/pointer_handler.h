#pragma once
/// What a widget answers to pointers (the mouse and each finger alike). Components that take
/// presses, drags or the wheel derive from this besides `Component`; the pointer router finds the
/// nearest one above the graphic under a pointer. A press that turns into a drag handled by a
/// widget further up (a button inside a scroll view) is cancelled, so scrolling never clicks.

#include <glm/vec2.hpp>

namespace engine::ui {

class Canvas;

struct PointerEvent {
    int pointerId = -1;           ///< a finger's id from 0, -1 the left mouse button
    glm::vec2 screen{0.0f};       ///< screen pixels, y up
    glm::vec2 position{0.0f};     ///< canvas units
    glm::vec2 delta{0.0f};        ///< canvas units moved since the last event of this pointer
    Canvas* canvas = nullptr;     ///< the canvas the pointer is over
};

class PointerHandler {
public:
    virtual ~PointerHandler() = default;

    virtual bool TakesPress() const { return false; }
    virtual bool TakesDrag() const { return false; }
    virtual bool TakesScroll() const { return false; }

    virtual void OnPointerDown(const PointerEvent&) {}
    /// The pointer went up; `inside` says whether it was still over this widget.
    virtual void OnPointerUp(const PointerEvent&, bool /*inside*/) {}
    /// A press that ended over the widget without having become a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The press became a drag taken by another widget.
    virtual void OnPressCancelled() {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
    /// Wheel steps; positive y scrolls away from the user.
    virtual void OnScroll(glm::vec2 /*steps*/) {}
};

}  // namespace engine::ui
