#pragma once
/// BuiltPart: one built body part of a live creature. It carries the part's runtime record
/// (`ChangeMaterial`), whether it acts, the duplicate links the assembly makes, and the colliders
/// and root marker its model brought. The behaviours of the part kinds build on it.
/// Main thread only.

#include "creature/materials/renderers.h"
#include "creature/model/change_material.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/component.h"

#include <vector>

#include <glm/gtc/quaternion.hpp>

namespace vantrel {

class BuiltPart : public engine::Component {
public:
    std::int32_t id = 0;
    ChangeMaterial changeMaterial;
    engine::Ref<Renderers> renderers;
    /// The marker at the part's root; its height picks the bone. Gone once the part hangs.
    engine::Ref<engine::Object> rootPosition;
    /// The part's circle colliders (hung on the creature at assembly).
    std::vector<engine::Ref<engine::CircleCollider2D>> colliders;
    /// The part acts (bites, fires, sees); off for parts only shown.
    bool activeNow = true;
    /// For a duplicate of a mirrored part: the instance it follows.
    engine::Ref<BuiltPart> mainPart;
    /// In multiplayer: the duplicates that follow this part.
    std::vector<engine::Ref<BuiltPart>> dependentParts;
    /// The start pose under its creature, for reuse from the pool.
    glm::vec3 startPosition{0, 0, 0};
    glm::quat startRotation{1, 0, 0, 0};
    glm::vec3 startScale{1, 1, 1};

    void SaveStartData();
    void LoadStartData();
};

}  // namespace vantrel
