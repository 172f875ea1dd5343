#pragma once
/// ScrollPos: moves a widget up and down by a slider, for a page longer than its panel. It
/// remembers its own anchored position at the start (`pos0`) and finds the slider of the scene
/// object "SliderPos"; each frame its position is `pos0` plus (0, the slider's value). The
/// slider's range is the page's overflow, so its two ends show the page's top and its bottom.
/// Without the slider the widget stays where it is. The mouse wheel over the widget moves the
/// slider too, a few lines a step. Canvas units; main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/slider.h"

#include <glm/vec2.hpp>

namespace MyFramework {

class ScrollPos : public engine::Component, public engine::ui::PointerHandler {
public:
    static constexpr const char* kSliderName = "SliderPos";
    /// How far one wheel step carries the page.
    static constexpr float kWheelStep = 60.0f;

    glm::vec2 pos0{0.0f};  ///< the start position
    glm::vec2 pos{0.0f};   ///< the current position
    engine::Ref<engine::ui::Slider> scroll;

    void OnStart() override;
    void OnFrame() override;
    bool TakesScroll() const override;
    /// A step away from the user shows more of the top, one towards the user more of the bottom.
    void OnScroll(glm::vec2 steps) override;
};

}  // namespace MyFramework
