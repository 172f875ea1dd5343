#pragma once
/// PullObjects ("pull of objects"): a pool of one kind of world object (grass, meat, mobs). It
/// makes copies of its template on demand, hands them out and takes them back deactivated; once
/// the pool is torn down (its scene is leaving), objects that come back are destroyed instead.
/// Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
}

namespace vantrel {

class PullObjects : public engine::Component, public IObjectPool {
public:
    /// The object copied for every new member (inactive).
    engine::Ref<engine::Object> prefab;
    /// The pool has been torn down.
    bool wasDestroy = false;
    /// Objects handed out.
    std::int32_t count = 0;

    /// A free member, or a new copy of the prefab; inactive, its `pullObject` pointing here.
    engine::Object& Take();
    /// Takes `o` back: deactivated and kept (no check against a second return); destroyed
    /// once the pool is torn down.
    void Put(engine::Object& o) override;
    bool WasDestroyed() const override { return wasDestroy; }
    void OnDestroyed() override;

private:
    std::vector<engine::Ref<engine::Object>> free_;
};

}  // namespace vantrel
