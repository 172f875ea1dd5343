#pragma once
/// PullObjects ("pull of objects"): a pool of one kind of pooled world object (grass, meat, mobs,
/// rocks, bubbles, ...). An object is either free (inactive, kept here) or out (active, counted
/// in `count`). A template pool makes a copy of one of its templates when it runs dry; a
/// random-pick pool (mobs) holds only what was put into it, hands out a member at random and
/// never makes one. A member that comes back (one this pool handed out) rests until the next
/// frame: a creature that died, a piece that was eaten, leaves the water for at least a frame
/// before it can come out again as a new one, so nothing holding it sees it jump somewhere else
/// unharmed. Once the pool is torn down (`Destroy`, or its holder object goes with its scene),
/// objects that come back are destroyed instead of kept. Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <cstdint>
#include <vector>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace vantrel {

class PullObjects : public engine::Component, public IObjectPool {
public:
    /// The template copied for new members when the pool has one (inactive).
    engine::Ref<engine::Object> prefab;
    /// Several templates, one picked at random for each new member; used instead of `prefab`
    /// when not empty.
    std::vector<engine::Ref<engine::Object>> obj0;
    /// A random-pick pool: hands out a random free member and never makes one.
    bool random = false;
    /// The pool has been torn down.
    bool wasDestroy = false;
    /// Objects handed out and not yet back; never below 0.
    std::int32_t count = 0;

    /// A pool on a new object `name` under `parent`, copying `templates`.
    static PullObjects& Create(engine::World& world, engine::Object* parent, const char* name,
                               std::vector<engine::Ref<engine::Object>> templates);

    /// A member, activated, its pooled components pointing here; never one that came back in
    /// this frame: a template pool makes a new one instead, a random-pick pool gives nothing.
    /// Null when a random-pick pool has nothing free or a template pool has no template.
    engine::Object* Get();
    /// Takes `o` back: deactivated and kept (resting until the next frame when it came from
    /// here); destroyed once the pool is torn down. Giving back an object that is already free
    /// changes nothing.
    void Put(engine::Object& o) override;
    /// An object handed out leaves for good (destroyed by its caller): no longer counted out.
    void Forget(engine::Object& o);
    /// Tears the pool down: every free member is destroyed; members still out are destroyed
    /// when they come back.
    void Destroy();
    bool WasDestroyed() const override { return wasDestroy; }
    /// Free members, resting ones included.
    std::int32_t FreeCount() const { return static_cast<std::int32_t>(freeObjects.size()); }
    void OnDestroyed() override;

private:
    engine::Object* TakeFree();
    engine::Object* MakeNew();
    bool IsFree(const engine::Object& o) const;
    /// Handed out by this pool: its own pooled component points here.
    bool CameFromHere(const engine::Object& o) const;
    void Claim(engine::Object& member);

    struct Free {
        engine::Ref<engine::Object> object;
        /// The first frame it may go out again.
        std::uint64_t outFrom = 0;
    };
    std::uint64_t Frame() const;
    std::vector<Free> freeObjects;
};

}  // namespace vantrel
