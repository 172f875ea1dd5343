#pragma once
/// Two small fades of a panel's whole contents.
/// - SetColorAlpha ("set colour alpha"): sets one alpha on every image and text under its object
///   (itself included), keeping their colours; it finds them the first time it is used.
/// - AlphaControll ("alpha control"): fades a `SetColorAlpha` panel in (`On`: activates it and
///   fades from 0 to full) or out (`Off`: fades from full to 0 and deactivates it). Each frame
///   the alpha moves a fraction clamp01(8 x unscaled frame time) of the way, so the fades also
///   run while the game is paused. Bind `On` and `Off` to controls.
/// Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/graphic.h"

#include <glm/vec4.hpp>

#include <vector>

namespace MyFramework {

class SetColorAlpha : public engine::Component {
public:
    void SetAlpha(float a);
    /// The alpha last set (1 before the first).
    float Alpha() const { return c.a; }

private:
    std::vector<engine::Ref<engine::ui::Graphic>> images;
    std::vector<engine::Ref<engine::ui::Graphic>> texts;
    glm::vec4 c{1.0f};
    bool init = false;
};

class AlphaControll : public engine::Component {
public:
    static constexpr float speed = 8.0f;
    static constexpr float kCloseEnough = 0.01f;

    /// The panel it fades.
    engine::Ref<SetColorAlpha> volume;

    void On();
    void Off();
    bool Fading() const { return fade.Running(); }

private:
    engine::Task FadeIn();
    engine::Task FadeOut();
    float Step() const;

    engine::TaskHandle fade;
};

}  // namespace MyFramework
