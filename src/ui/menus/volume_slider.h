#pragma once
/// VolumeSlider: the slider of the menu's volume panel. It shows the player's stored sound level
/// when the panel is built (without notifying), and each move stores the new level at once,
/// gives it to the creatures' sounds and plays the music at half of it. Main thread only.

#include "engine/scene/component.h"
#include "engine/ui/slider.h"

namespace vantrel::menus {

class VolumeSlider : public engine::Component {
public:
    engine::Ref<engine::ui::Slider> slider;

    void OnStart() override;
    void Changed(float level);
};

}  // namespace vantrel::menus
