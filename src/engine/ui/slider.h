#pragma once
/// A value between `minValue` and `maxValue` picked by pressing or dragging along the widget's
/// width. The fill (stretched from the left to the value) and the handle (centred on the value)
/// are children whose anchors the slider sets. `SetValueWithoutNotify` moves it silently.
/// Main thread only.

#include "engine/scene/callback.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"

#include <vector>

namespace engine::ui {

class Slider : public Selectable {
public:
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;
    float minValue = 0.0f;
    float maxValue = 1.0f;
    bool wholeNumbers = false;
    /// Runs bottom (minValue) to top (maxValue) instead of left to right.
    bool vertical = false;
    /// The share of the range one arrow key moves the value.
    float keyStep = 0.05f;

    Slider() { pressedScale = 1.0f; }

    float Value() const { return value; }
    /// 0..1 along the range.
    float NormalisedValue() const;
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void AddListener(Callback<float> listener) { listeners.push_back(std::move(listener)); }

    bool TakesDrag() const override { return Interactable(); }
    void OnPointerDown(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    /// Left and right move the value by `keyStep` of the range (at least 1 for whole numbers).
    bool OnMoveKey(glm::ivec2 step) override;

protected:
    void ShowState() override;

private:
    void SetFromPointer(const PointerEvent& event);
    float Clamped(float raw) const;

    float value = 0.0f;
    std::vector<Callback<float>> listeners;
};

}  // namespace engine::ui
