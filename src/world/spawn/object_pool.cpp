#include "world/spawn/object_pool.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <stdexcept>

namespace vantrel {

engine::Object& PullObjects::Take() {
    engine::Ref<engine::Object> member;
    while (!free_.empty() && !member) {  // a parked member may have been destroyed with its scene
        member = free_.back();
        free_.pop_back();
    }
    if (!member) {
        if (!prefab) throw std::logic_error("object pool: no prefab to copy");
        engine::Object& copy = GetWorld().Instantiate(*prefab);
        copy.SetActive(false);
        member = copy.SelfRef();
    }
    // Every pooled component of the member comes back here, whichever of them notices it left.
    for (auto& pooled : member->GetComponentsInChildren<ControllPosition>(true))
        pooled->pullObject = engine::Ref<engine::Component>(this);
    ++count;
    return *member;
}

void PullObjects::Put(engine::Object& o) {
    if (wasDestroy) {
        GetWorld().Destroy(o);
        return;
    }
    count = std::max(count - 1, 0);
    o.SetActive(false);
    free_.push_back(o.SelfRef());
}

void PullObjects::OnDestroyed() {
    wasDestroy = true;
    for (auto& member : free_)
        if (member) GetWorld().Destroy(*member);
    free_.clear();
}

}  // namespace vantrel
