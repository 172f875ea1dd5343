/*
 * Sets the widget's anchored position from the slider every frame. The wheel changes just the
 * slider's value, and the next OnFrame carries it to the widget.
 */
#include "framework/ui-effects/scroll_pos.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace MyFramework {

void ScrollPos::OnStart() {
    if (auto rect = GetObject().GetComponent<engine::ui::RectTransform>()) pos0 = rect->anchoredPosition;
    pos = pos0;
    // A slider assigned beforehand is kept; the search by name fills an empty reference.
    if (!scroll)
        if (engine::Ref<engine::Object> slider = GetWorld().Find(kSliderName))
            scroll = slider->GetComponent<engine::ui::Slider>();
}

void ScrollPos::OnFrame() {
    const engine::ui::Slider* slider = scroll.TryGet();
    auto rect = GetObject().GetComponent<engine::ui::RectTransform>();
    if (!slider || !rect) return;
    // Computed from pos0, so nothing accumulates: a pos0.y of -20 with a value of 150 gives 130.
    pos = pos0 + glm::vec2(0.0f, slider->Value());
    rect->anchoredPosition = pos;
}

// With a missing or inactive slider the widget does not claim the wheel.
bool ScrollPos::TakesScroll() const {
    const engine::ui::Slider* slider = scroll.TryGet();
    return slider && slider->GetObject().ActiveInHierarchy();
}

void ScrollPos::OnScroll(glm::vec2 steps) {
    engine::ui::Slider* slider = scroll.TryGet();
    if (!slider) return;
    // The slider's top end (its maxValue) shows the page's top, whichever way its range runs.
    const float towardsTop = slider->maxValue >= slider->minValue ? 1.0f : -1.0f;
    // With a range from 0 to 300, one step up takes 120 to 180; with 300 to 0 it takes 120 to 60.
    slider->SetValue(slider->Value() + towardsTop * steps.y * kWheelStep);
}

}  // namespace MyFramework
