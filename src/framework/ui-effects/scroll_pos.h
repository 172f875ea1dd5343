#pragma once
/// ScrollPos: moves a widget up and down by a slider, for a page longer than its panel. It
/// remembers its own anchored position at the start (`pos0`) and finds the slider of the scene
/// object "SliderPos"; each frame its position is `pos0` plus (0, the slider's value). The
/// slider's range is the page's overflow, so its two ends show the page's top and its bottom.
/// Without the slider the widget stays where it is. Canvas units; main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/slider.h"

#include <glm/vec2.hpp>

namespace MyFramework {

class ScrollPos : public engine::Component {
public:
    static constexpr const char* kSliderName = "SliderPos";

    glm::vec2 pos0{0.0f};  ///< the start position
    glm::vec2 pos{0.0f};   ///< the current position
    engine::Ref<engine::ui::Slider> scroll;

    void OnStart() override;
    void OnFrame() override;
};

}  // namespace MyFramework
