#pragma once
/// FollowStar (a shooting star): a streak that crosses the universe's sky at 80 units a second
/// and, once it has left the sky, starts again from just outside the view in a random direction,
/// but never while the camera is on its way somewhere. Local units of its parent, seconds.
/// Main thread only.

#include "engine/render/sprite_renderer.h"
#include "engine/scene/component.h"

#include <glm/vec3.hpp>

namespace vantrel {

class ToPlanet;

class FollowStar : public engine::Component {
public:
    engine::Ref<engine::SpriteRenderer> sprite;
    engine::Ref<engine::Object> trans;  ///< what flies; its own object when none
    glm::vec3 smesh{0.0f};              ///< velocity
    engine::Ref<ToPlanet> pl;

    /// Beyond these the star has left the sky.
    static constexpr float kSkyX = 220.0f, kSkyY = 150.0f;

    void OnFrame() override;

private:
    bool InTransition() const;
    void Restart(engine::Object& flying);
};

}  // namespace vantrel
