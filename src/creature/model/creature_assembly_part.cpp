/*
 * Stores a part's local pose and puts it back for reuse from the pool; a load without an earlier
 * save gives the default pose: origin, no rotation, scale 1.
 */
#include "creature/model/creature_assembly_part.h"

#include "engine/scene/object.h"

namespace vantrel {

void BuiltPart::SaveStartData() {
    const engine::Transform& transform = GetObject().transform;
    startPosition = transform.LocalPosition();
    startRotation = transform.LocalRotation();
    startScale = transform.LocalScale();
}

void BuiltPart::LoadStartData() {
    engine::Transform& transform = GetObject().transform;
    transform.SetLocalPosition(startPosition);
    transform.SetLocalRotation(startRotation);
    transform.SetLocalScale(startScale);
}

}  // namespace vantrel
