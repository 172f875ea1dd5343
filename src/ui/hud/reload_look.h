#pragma once
/// ReloadLook: makes an ability button's reload read at a glance. The creature's controller
/// drives the button's radial fill from 0 (just fired) to 1 (ready); this component restyles the
/// button from that amount each frame. While reloading the disc is dark, the fill sweeps round in
/// a bright colour and the icon is dimmed; once ready the whole disc glows in the bright colour,
/// the icon turns dark on it, and the rim swells out and back once. It sits on the button; the images
/// it styles are its own or its children's and are looked up once. Main thread only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/ui/image.h"

#include <glm/vec4.hpp>

namespace vantrel {

class ReloadLook : public engine::Component {
public:
    /// The fill amount from which the button counts as ready.
    static constexpr float kReady = 1.0f;
    /// How long the rim's swell lasts once ready, in unscaled seconds, and how far it swells.
    static constexpr float kPulseSeconds = 0.35f;
    static constexpr float kPulseGrowth = 0.14f;

    /// The radial fill the controller drives, the icon over it and the rim round the disc.
    engine::Ref<engine::ui::Image> fill;
    engine::Ref<engine::ui::Image> icon;
    engine::Ref<engine::ui::Image> ring;

    /// The sweep's and the ready disc's colour; the icon's while reloading and when ready.
    glm::vec4 bright{1.0f};
    glm::vec4 dimIcon{1.0f, 1.0f, 1.0f, 0.35f};
    glm::vec4 readyIcon{0.0f, 0.0f, 0.0f, 1.0f};
    /// The rim's colour while reloading and when ready.
    glm::vec4 dimRing{1.0f, 1.0f, 1.0f, 0.3f};
    glm::vec4 readyRing{1.0f};

    /// Whether the button showed ready on the last frame.
    bool Ready() const { return wasReady; }

    void OnStart() override;
    void OnFrame() override;

private:
    void Restyle(bool ready);

    bool wasReady = true;
    float pulseLeft = 0.0f;
};

}  // namespace vantrel
