/*
 * Records and restores a part's start pose for reuse, and removes a part together with its
 * circles.
 */
#include "creature/parts/part_of_body.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

void PartOfBody::SaveStartData(engine::Object& parent) {
    engine::Object& self = GetObject();
    position = self.transform.Position();
    scale = self.transform.LocalScale();
    rotation = self.transform.Rotation();
    self.SetParent(&parent, true);
}

void PartOfBody::LoadStartData(engine::Object& parent) {
    engine::Object& self = GetObject();
    // Detached first, so that the recorded local scale is not multiplied by the scale of the last
    // parent.
    self.SetParent(nullptr, false);
    self.transform.SetPosition(position);
    self.transform.SetLocalScale(scale);
    self.transform.SetRotation(rotation);
    self.SetParent(&parent, true);
}

void PartOfBody::DeletePartOnServer() {
    DestroyAllColliders();
    GetWorld().Destroy(GetObject());
}

void PartOfBody::DestroyAllColliders() {
    // Destroys each circle's whole object. The list keeps its entries, and the test skips those
    // already gone.
    for (auto& collider : colliders)
        if (collider) GetWorld().Destroy(collider->GetObject());
}

}  // namespace vantrel
