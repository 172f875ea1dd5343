/*
 * Scrolls by changing the content's anchoredPosition, which stays within 0 to -overflow on x and 0
 * to overflow on y as long as the moves come from here. Dragging moves the content at once and
 * adds the movement to dragMoved; OnFrame turns that sum into a velocity, and after release the
 * same velocity drives the glide. Drag, wheel and glide share MoveBy, which clamps, notifies and
 * reports whether anything moved.
 */
#include "engine/ui/scroll_view.h"

#include "engine/runtime/runtime.h"

#include <algorithm>
#include <cmath>

#include <glm/common.hpp>

namespace engine::ui {
namespace {

constexpr float kStopSpeed = 1.0f;  // canvas units a second: slower than this, gliding ends

float FrameSeconds() { return Runtime::Exists() ? float(Runtime::Current().Time().UnscaledDeltaTime()) : 0.0f; }

}  // namespace

glm::vec2 ScrollView::Overflow() const {
    if (!viewport || !content) return glm::vec2(0.0f);
    // Content smaller than the viewport gives zero, which pins it at the top left.
    return glm::max(content->Rect().size - viewport->Rect().size, glm::vec2(0.0f));
}

glm::vec2 ScrollView::NormalisedPosition() const {
    if (!content) return {0.0f, 1.0f};
    glm::vec2 overflow = Overflow();
    glm::vec2 at = content->anchoredPosition;
    float x = overflow.x > 0.0f ? std::clamp(-at.x / overflow.x, 0.0f, 1.0f) : 0.0f;
    // An overflow of 300 with the content 75 up gives 0.75; an axis that cannot scroll reports its
    // starting end.
    float y = overflow.y > 0.0f ? std::clamp(1.0f - at.y / overflow.y, 0.0f, 1.0f) : 1.0f;
    return {x, y};
}

void ScrollView::SetNormalisedPosition(glm::vec2 position) {
    SetNormalisedPositionWithoutNotify(position);
    Notify();
}

void ScrollView::SetNormalisedPositionWithoutNotify(glm::vec2 position) {
    if (!content) return;
    glm::vec2 overflow = Overflow();
    glm::vec2 p = glm::clamp(position, glm::vec2(0.0f), glm::vec2(1.0f));
    if (horizontal) content->anchoredPosition.x = -p.x * overflow.x;
    if (vertical) content->anchoredPosition.y = (1.0f - p.y) * overflow.y;
    velocity = glm::vec2(0.0f);
}

bool ScrollView::MoveBy(glm::vec2 delta, bool notify) {
    if (!content) return false;
    glm::vec2 overflow = Overflow();
    glm::vec2 before = content->anchoredPosition;
    glm::vec2 at = before;
    if (horizontal) at.x = std::clamp(at.x + delta.x, -overflow.x, 0.0f);
    if (vertical) at.y = std::clamp(at.y + delta.y, 0.0f, overflow.y);
    content->anchoredPosition = at;
    // A push against an end changes nothing, so listeners stay quiet and OnFrame learns that the
    // glide is over.
    if (at == before) return false;
    if (notify) Notify();
    return true;
}

void ScrollView::Notify() {
    // Calls run over a copy, so a listener may add another without invalidating the loop.
    std::vector<Callback<glm::vec2>> calls = listeners;
    glm::vec2 position = NormalisedPosition();
    for (const Callback<glm::vec2>& call : calls) call(position);
}

void ScrollView::OnBeginDrag(const PointerEvent&) {
    dragging = true;
    velocity = glm::vec2(0.0f);
}

void ScrollView::OnDrag(const PointerEvent& event) {
    MoveBy(event.delta);
    dragMoved += event.delta;
}

void ScrollView::OnEndDrag(const PointerEvent&) { dragging = false; }

void ScrollView::OnScroll(glm::vec2 steps) {
    velocity = glm::vec2(0.0f);
    // A positive y step lowers the content, back towards its top.
    MoveBy({steps.x * wheelStep, -steps.y * wheelStep});
}

void ScrollView::OnFrame() {
    float seconds = FrameSeconds();
    if (seconds <= 0.0f) return;  // a paused or zero-length frame neither measures nor glides
    if (dragging) {
        // The speed of the last frame's movement, smoothed a little against uneven events.
        glm::vec2 measured = dragMoved / seconds;
        // Moving 8 units in 0.016 s measures 500, so from rest the velocity becomes 400, then 480.
        // Holding the pointer still leaves a fifth of it each frame.
        velocity = velocity * 0.2f + measured * 0.8f;
        dragMoved = glm::vec2(0.0f);
        return;
    }
    dragMoved = glm::vec2(0.0f);
    if (!inertia || glm::length(velocity) < kStopSpeed) {
        velocity = glm::vec2(0.0f);
        return;
    }
    if (!MoveBy(velocity * seconds)) velocity = glm::vec2(0.0f);  // reached an end
    // Raising the rate to the frame's length makes slowing independent of frame rate: two
    // half-second frames keep 0.135 of the speed, as one full second does.
    velocity *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), seconds);
}

}  // namespace engine::ui
