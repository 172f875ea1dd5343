/*
 * Pointer and arrow keys both end in SetValue, which clamps, redraws and then tells listeners if
 * the value changed. ShowState positions the fill and handle by writing their anchors, so they
 * move when their rectangles are next resolved.
 */
#include "engine/ui/slider.h"

#include "engine/scene/object.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

float Slider::Clamped(float raw) const {
    // The ends may be given in either order; std::clamp needs them sorted.
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    // NaN and both infinities become the low end.
    float v = std::isfinite(raw) ? std::clamp(raw, low, high) : low;
    return wholeNumbers ? std::round(v) : v;
}

float Slider::NormalisedValue() const {
    float span = maxValue - minValue;
    return span != 0.0f ? std::clamp((value - minValue) / span, 0.0f, 1.0f) : 0.0f;
}

void Slider::SetValue(float newValue) {
    float before = value;
    SetValueWithoutNotify(newValue);
    // The comparison follows clamping, so pushing past an end calls nobody.
    if (value == before) return;
    std::vector<Callback<float>> calls = listeners;
    for (const Callback<float>& call : calls) call(value);
}

void Slider::SetValueWithoutNotify(float newValue) {
    value = Clamped(newValue);
    ShowState();
}

void Slider::OnPointerDown(const PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (Interactable()) SetFromPointer(event);
}

void Slider::OnDrag(const PointerEvent& event) {
    // Checked again here because the control can be switched off in the middle of a drag.
    if (Interactable()) SetFromPointer(event);
}

bool Slider::OnMoveKey(glm::ivec2 step) {
    const int along = vertical ? step.y : step.x;
    // Arrows across the slider, or while it is off, go to the onMoveKey callback.
    if (along == 0 || !Interactable()) return Selectable::OnMoveKey(step);
    float amount = std::fabs(maxValue - minValue) * keyStep;
    // A range of 0 to 5 with keyStep 0.05 gives 0.25, which would round away to nothing, so whole
    // numbers move by at least 1.
    if (wholeNumbers) amount = std::max(1.0f, std::round(amount));
    // With a range running from 10 down to 0 the right arrow lowers the value, so the handle still
    // moves right.
    const float direction = (maxValue >= minValue ? 1.0f : -1.0f) * static_cast<float>(along > 0 ? 1 : -1);
    SetValue(value + direction * amount);
    return true;
}

void Slider::SetFromPointer(const PointerEvent& event) {
    auto rect = GetObject().GetComponent<RectTransform>();
    if (!rect) return;
    UiRect area = rect->CanvasRect();
    const int axis = vertical ? 1 : 0;
    if (area.size[axis] <= 0.0f) return;
    // For a horizontal slider starting at 50 and 200 wide, a pointer at 100 gives 0.25; a pointer
    // beyond the edges gives 0 or 1.
    float t = std::clamp((event.position[axis] - area.min[axis]) / area.size[axis], 0.0f, 1.0f);
    if (vertical) t = 1.0f - t;  // canvas y grows downwards; the vertical slider's top is its end
    SetValue(minValue + (maxValue - minValue) * t);
}

void Slider::ShowState() {
    Selectable::ShowState();
    float t = NormalisedValue();
    const int axis = vertical ? 1 : 0;
    if (RectTransform* fill = fillRect.TryGet()) {
        fill->anchorMin[axis] = 0.0f;
        fill->anchorMax[axis] = t;
    }
    if (RectTransform* handle = handleRect.TryGet()) handle->anchorMin[axis] = handle->anchorMax[axis] = t;
}

}  // namespace engine::ui
