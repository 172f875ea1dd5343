#pragma once
/// PartOfBody ("part of the body"): the base of every body part's behaviour (mouths, eyes, tails,
/// accelerators, weapons). It sits on the root object of a built part and carries the part's
/// runtime record (`ChangeMaterial`), its renderer groups, its owner's statistics, its physics
/// circles, the duplicate links the assembly makes and its start pose. A part kind without a
/// behaviour of its own carries a plain `PartOfBody`.
///
/// The start pose is what lets the catalogue's part pool reuse an instance: the pose a copy had
/// when it was first made (world position, local scale, world rotation) is recorded once and put
/// back every time the copy is taken from the pool again, whatever the last creature did to it.
/// Main thread only.

#include "creature/model/change_material.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/component.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

namespace engine {
class Object;
}

namespace vantrel {

class Renderers;
class Specifications;

class PartOfBody : public engine::Component {
public:
    /// The catalogue id (1-based) of the part.
    std::int32_t id = 0;
    ChangeMaterial changeMaterial;
    engine::Ref<Renderers> renderers;
    /// The owning creature; set by the assembly.
    engine::Ref<Specifications> parentSpecification;
    /// For a duplicate of a mirrored part: the instance it follows.
    engine::Ref<PartOfBody> mainPart;
    /// In a match: the stacked duplicates merged into this part; a mouth passes its zone events
    /// on to them.
    std::vector<engine::Ref<PartOfBody>> dependentParts;
    /// The marker at the part's root; its height along the body picks the bone the part hangs
    /// on. Gone once the part hangs.
    engine::Ref<engine::Object> rootPosition;
    /// The part's circle colliders. The assembly moves them under the creature root (they are
    /// then no longer children of the part) or removes them.
    std::vector<engine::Ref<engine::CircleCollider2D>> colliders;
    /// The part acts (bites, fires, shows its particles); off for parts that are only shown.
    bool activeNow = true;

    /// The start pose: world position, local scale, world rotation.
    glm::vec3 position{0, 0, 0};
    glm::vec3 scale{1, 1, 1};
    glm::quat rotation{1, 0, 0, 0};

    /// Records the instance's start pose, then hangs it under `parent` keeping its world pose.
    void SaveStartData(engine::Object& parent);
    /// Detaches the instance, puts the recorded start pose back, then hangs it under `parent`
    /// keeping that world pose.
    void LoadStartData(engine::Object& parent);
    /// Removes the part's colliders (they live under the creature root, so removing the part
    /// alone would leave them behind), then the part's object.
    virtual void DeletePartOnServer();
    void DestroyAllColliders();
};

}  // namespace vantrel
