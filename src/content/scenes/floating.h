#pragma once
/// Movements of things in the water: a slow bob and sway as an animation clip, and a creature
/// swimming about a spot.

#include "creature/model/creature_record.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/animation/animation_clip.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <memory>
#include <string>

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace vantrel::content {

/// A slow bob and sway for things floating in the water: up and down by `height` world units and
/// turning by `degrees`, over `period` seconds, looping smoothly.
std::shared_ptr<engine::AnimationClip> FloatingClip(float period, float height, float degrees, float baseY);

/// A creature swimming about a spot: a slow, wide figure of eight around `centre`, `reach` world
/// units across, leaning into the way it goes. Runs on game time.
class SwimAbout : public engine::Component {
public:
    glm::vec3 centre{0.0f};
    glm::vec3 reach{1.6f, 0.7f, 0.0f};
    /// Seconds for one whole figure.
    float period = 22.0f;
    float phase = 0.0f;

    void OnFrame() override;
    /// Where the swimmer is and its lean in degrees, at time `t` seconds.
    glm::vec4 PoseAt(float t) const;
};

/// A display creature of `creature` named `name` at `centre`, `scale` times its size: once it has
/// frozen in its first pose it is let go to swim about `centre`, `reach` across, its body
/// undulating. Its parts come from the catalogue's pool, counted into `used` (kept alive with it)
/// when given. Nothing when it cannot be built.
engine::Object* AddSwimmingCreature(engine::World& world, Creature& creature, const std::string& name, glm::vec3 centre,
                                    glm::vec3 reach, float scale, const std::shared_ptr<UsedParts>& used = nullptr);

}  // namespace vantrel::content
