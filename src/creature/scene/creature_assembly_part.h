#pragma once
/// BuiltPart: one built body part of a live creature, the part behaviour of the catalogue's
/// in-game templates. It carries the part's runtime record (`ChangeMaterial`), its renderer
/// groups and the duplicate links the assembly makes; the root marker, colliders, activity and
/// start pose come from `PartOfBody`. Main thread only.

#include "creature/materials/renderers.h"
#include "creature/model/change_material.h"
#include "creature/parts/part_of_body.h"

#include <vector>

namespace vantrel {

class BuiltPart : public PartOfBody {
public:
    std::int32_t id = 0;
    ChangeMaterial changeMaterial;
    engine::Ref<Renderers> renderers;
    /// For a duplicate of a mirrored part: the instance it follows.
    engine::Ref<BuiltPart> mainPart;
    /// In multiplayer: the duplicates that follow this part.
    std::vector<engine::Ref<BuiltPart>> dependentParts;
};

}  // namespace vantrel
