#include "world/spawn/object_pool.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/core/platform_random.h"

#include <algorithm>

namespace vantrel {

PullObjects& PullObjects::Create(engine::World& world, engine::Object* parent, const char* name,
                                 std::vector<engine::Ref<engine::Object>> templates) {
    engine::Object& holder = world.CreateObject(name, parent);
    auto& pool = holder.AddComponent<PullObjects>();
    if (templates.size() == 1) pool.prefab = templates.front();
    else pool.obj0 = std::move(templates);
    return pool;
}

engine::Object* PullObjects::Get() {
    engine::Object* member = TakeFree();
    if (!member && !random) member = MakeNew();
    if (!member) return nullptr;
    Claim(*member);
    ++count;
    member->SetActive(true);
    return member;
}

engine::Object* PullObjects::TakeFree() {
    // A parked member may have been destroyed with its scene: such entries are dropped.
    std::erase_if(freeObjects, [](const Free& f) { return !f.object; });
    // Of the members that may go out now, the last one back, or one at random.
    const std::uint64_t now = Frame();
    auto ready = [now](const Free& f) { return f.outFrom <= now; };
    const auto readyCount = static_cast<std::int32_t>(std::count_if(freeObjects.begin(), freeObjects.end(), ready));
    if (readyCount == 0) return nullptr;
    std::int32_t pick = random ? MyFramework::PlatformRandom::Range(0, readyCount) : readyCount - 1;
    std::size_t at = 0;
    for (std::size_t i = 0; i < freeObjects.size(); ++i) {
        if (!ready(freeObjects[i])) continue;
        if (pick-- == 0) {
            at = i;
            break;
        }
    }
    engine::Object* member = freeObjects[at].object.TryGet();
    freeObjects[at] = freeObjects.back();
    freeObjects.pop_back();
    return member;
}

std::uint64_t PullObjects::Frame() const { return GetWorld().Time().FrameCount(); }

engine::Object* PullObjects::MakeNew() {
    std::vector<engine::Object*> templates;
    for (auto& t : obj0)
        if (t) templates.push_back(t.TryGet());
    if (templates.empty() && prefab) templates.push_back(prefab.TryGet());
    if (templates.empty()) return nullptr;
    std::size_t pick = 0;
    if (templates.size() > 1) pick = std::size_t(MyFramework::PlatformRandom::Range(0, std::int32_t(templates.size())));
    engine::Object& copy = GetWorld().Instantiate(*templates[pick]);
    copy.SetActive(false);
    return &copy;
}

void PullObjects::Claim(engine::Object& member) {
    // The member's own pooled components come back here, whichever of them notices it left.
    // Pooled objects it carries (crystals on a rock) keep the pool they came from.
    for (auto& pooled : member.GetComponentsInChildren<ControllPosition>(true)) {
        if (&pooled->GetObject() == &member || !pooled->pullObject) pooled->pullObject = engine::Ref<engine::Component>(this);
    }
}

bool PullObjects::IsFree(const engine::Object& o) const {
    return std::any_of(freeObjects.begin(), freeObjects.end(), [&o](const Free& f) { return f.object.TryGet() == &o; });
}

bool PullObjects::CameFromHere(const engine::Object& o) const {
    auto pooled = o.GetComponent<ControllPosition>();
    return pooled && pooled->pullObject.TryGet() == this;
}

void PullObjects::Put(engine::Object& o) {
    if (wasDestroy) {
        GetWorld().Destroy(o);
        return;
    }
    // A second return (a bubble touched twice, a mob culled as it dies) must not count twice.
    if (IsFree(o)) return;
    count = std::max(count - 1, 0);
    o.SetActive(false);
    // One that comes back from the water rests a frame; a new member is free at once.
    const std::uint64_t outFrom = CameFromHere(o) ? Frame() + 1 : 0;
    freeObjects.push_back({o.SelfRef(), outFrom});
}

void PullObjects::Forget(engine::Object& o) {
    if (IsFree(o)) {
        std::erase_if(freeObjects, [&o](const Free& f) { return f.object.TryGet() == &o; });
        return;
    }
    count = std::max(count - 1, 0);
}

void PullObjects::Destroy() {
    wasDestroy = true;
    for (auto& member : freeObjects)
        if (member.object) GetWorld().Destroy(*member.object);
    freeObjects.clear();
}

void PullObjects::OnDestroyed() { Destroy(); }

}  // namespace vantrel
