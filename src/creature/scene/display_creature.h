#pragma once
/// Display creatures: creatures that are shown but do not play (menus, library cards, party
/// views, pictures). One is a copy of the creature template built from a record like any other,
/// then frozen in a still pose a frame after it is built, and handed to its caller's action one
/// frame later. Main thread only.

#include "creature/materials/creature_animation_controller.h"
#include "creature/model/creature_record.h"
#include "creature/scene/creature_assembly.h"
#include "engine/scene/component.h"
#include "engine/scene/world.h"

#include <functional>

namespace vantrel {

/// SimpleCreature ("simple creature"): freezes a display creature and hands it over.
class SimpleCreature : public engine::Component {
public:
    /// Called once, one frame after the creature froze; an exception from it is swallowed.
    std::function<void()> action;
    std::int32_t planet = 0;
    /// Freeze every animation of the creature at its first pose, not only the body's.
    bool needInitAnimations = false;
    std::int32_t i = 0;
    /// The frame at which to freeze (1 for the first display creature of a scene made before the
    /// scene's catalogue has started, so its parts have settled).
    std::int32_t frame = 0;
    /// The creature's movement, destroyed at the freeze; may be empty.
    engine::Ref<engine::Component> move;
    /// The body's animation, stopped at the freeze; may be empty.
    engine::Ref<AnimationController> bodyAnimation;

    void OnFrame() override;
    /// Starts and stops every animation under the creature at once: each shows its first pose.
    void InitAnimations();

private:
    void Freeze();
    void HandOver();
};

/// The creature template of a scene: content installs how to build it; the first request in a
/// world builds it as an inactive root object named "CreatureTemplate".
void InstallCreatureTemplate(std::function<engine::Object&(engine::World&)> build);
engine::Object* CreatureTemplate(engine::World& world);

/// A copy of the template assembled from `creature` at `position`, without play. Returns null
/// (logged) when no template is installed.
engine::Object* AssembleCreature(engine::World& world, Creature& creature, glm::vec3 position, bool simple = false,
                                 bool toFastScreen = false, UsedParts* usedParts = nullptr);

/// ChastiTela::InstantiateCreature: a display creature named "Monstr_simple" at `pos`, its parts
/// from the catalogue's pool when `toFastScreen`, its movement and 2D body switched off. The first
/// one made before the scene's catalogue has started waits one frame more before it freezes.
engine::Object* InstantiateCreature(engine::World& world, Creature& creature, bool needInitAnimations, glm::vec3 pos,
                                    std::function<void()> action, bool toFastScreen, UsedParts* usedParts);

}  // namespace vantrel
