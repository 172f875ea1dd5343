/*
 * Connects collider components to a collision world per scene world, kept in a shared registry.
 * Enabling a component adds its shape, pose and layer there and remembers the returned id;
 * disabling takes it out and ends its trigger pairs. Queries first copy the objects' current poses
 * and layers into the collision world, then turn the ids it answers back into components through
 * the slot table. The trigger update compares the pairs that overlap now with the stored ones and
 * sends enters and exits. Handlers may disable colliders, so stored state is settled before they
 * run.
 */
#include "engine/physics3d/collider.h"

#include "engine/render/camera.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <algorithm>
#include <unordered_map>

namespace engine {

namespace {

/// The collision world of one scene world and the colliders in it, by slot index. The pointers are
/// the engine's own bookkeeping: a collider leaves when it stops running or dies, so none dangles.
struct SceneColliders {
    physics3d::CollisionWorld world;
    // Indexed by `ColliderId::index`, so it runs parallel to the slots of `world`; null where no
    // collider is running. Both must change together in `OnEnable` and `OnDisable`.
    std::vector<Collider*> bySlot;
    /// Trigger pairs that overlapped at the last step; `announced` once both heard the enter.
    struct Pair {
        physics3d::ColliderId first;
        physics3d::ColliderId second;
        // Stays false between the moment the pair is stored and the moment its enter is sent. A
        // pair that ends in that gap is dropped without an exit, because nobody heard it begin.
        bool announced = false;
    };
    std::vector<Pair> pairs;
};

// Colliders take themselves out when they stop running, so an entry of a world that is gone
// is empty and is dropped with its last collider.
std::unordered_map<const World*, SceneColliders>& Registry() {
    static std::unordered_map<const World*, SceneColliders> registry;
    return registry;
}

// Meshes are left out because `CollisionWorld::Overlap` answers false for any pair with a mesh in
// it.
bool TakesPartInPairs(const Collider& collider) {
    return collider.isTrigger && !std::holds_alternative<physics3d::MeshShape>(collider.Shape());
}

/// The running collider of `world` that holds `id`, or empty (gone, or its slot taken since).
Ref<Collider> Live(const World& world, physics3d::ColliderId id);

enum class TriggerEvent { Enter, Exit };

/// Tells the components of `receiver`'s object that `other` entered or left; either may be gone
/// by the time a handler ran, so both are weak.
void Tell(const Ref<Collider>& receiver, const Ref<Collider>& other, TriggerEvent event) {
    if (!receiver || !other) return;
    const char* what = event == TriggerEvent::Enter ? "OnTriggerEnter" : "OnTriggerExit";
    receiver->GetObject().Broadcast(what, [&](Component& component) {
        // Checked again for each component: a handler that ran earlier in this broadcast may have
        // destroyed `other`.
        if (!other) return;
        if (event == TriggerEvent::Enter) component.OnTriggerEnter(*other);
        else component.OnTriggerExit(*other);
    });
}

void TellBoth(const Ref<Collider>& first, const Ref<Collider>& second, TriggerEvent event) {
    Tell(first, second, event);
    Tell(second, first, event);
}

}  // namespace

namespace {

Ref<Collider> Live(const World& world, physics3d::ColliderId id) {
    const auto found = Registry().find(&world);
    // The index is checked against the table before it is used, and `Contains` then compares
    // generations, so an old id whose slot now belongs to another collider gives an empty
    // reference instead of the newcomer.
    if (found == Registry().end() || id.index >= found->second.bySlot.size()) return {};
    Collider* collider = found->second.bySlot[id.index];
    if (collider == nullptr || !found->second.world.Contains(id)) return {};
    return Ref<Collider>(collider);
}

}  // namespace

void Collider::SetMeshShape(const Mesh& mesh) {
    physics3d::MeshShape shape;
    shape.vertices.reserve(mesh.Vertices().size());
    for (const Vertex& vertex : mesh.Vertices()) shape.vertices.push_back(vertex.position);
    shape.indices = mesh.Indices();
    SetShape(std::move(shape));
}

// Reads the stored pairs and tests no geometry. Pairs still waiting for their enter are skipped,
// so a handler that asks during `UpdateTriggers` sees just the contacts that have been announced.
std::vector<Ref<Collider>> Collider::TriggerContacts() const {
    std::vector<Ref<Collider>> contacts;
    if (!id_) return contacts;
    const auto found = Registry().find(&GetWorld());
    if (found == Registry().end()) return contacts;
    for (const auto& pair : found->second.pairs) {
        if (!pair.announced || (pair.first != *id_ && pair.second != *id_)) continue;
        if (auto other = Live(GetWorld(), pair.first == *id_ ? pair.second : pair.first)) contacts.push_back(other);
    }
    return contacts;
}

void Collider::SetShape(physics3d::Shape shape) {
    shape_ = std::move(shape);
    // While the collider is not running there is no id, and the shape waits in `shape_` until
    // `OnEnable` hands it over.
    if (id_) Registry()[&GetWorld()].world.SetShape(*id_, shape_);
}

void Collider::OnEnable() {
    // A second enable must not add the collider twice: the first id would be lost and its slot
    // never freed.
    if (id_) return;
    auto& scene = Registry()[&GetWorld()];
    physics3d::ColliderDesc desc{shape_, GetObject().transform.LocalToWorld()};
    desc.layer = static_cast<std::uint32_t>(GetObject().Layer());
    id_ = scene.world.Add(desc);
    // The table grows to the slot just given out: with 2 entries and index 3 it becomes 4 long,
    // and the gap is filled with null.
    if (scene.bySlot.size() <= id_->index) scene.bySlot.resize(id_->index + 1, nullptr);
    scene.bySlot[id_->index] = this;
}

void Collider::OnDisable() {
    if (!id_) return;
    // A copy, because `id_` is reset further down while the partners are still to be told.
    const physics3d::ColliderId own = *id_;
    auto& registry = Registry();
    const auto found = registry.find(&GetWorld());
    if (found == registry.end()) {
        id_.reset();
        return;
    }
    // Its pairs end now: the partners still running hear the exit at once.
    std::vector<Ref<Collider>> partners;
    auto& pairs = found->second.pairs;
    // Partners are gathered as references before anything is removed, since the pairs that name
    // them are erased next.
    for (const auto& pair : pairs) {
        if (pair.first != own && pair.second != own) continue;
        if (!pair.announced) continue;
        if (auto other = Live(GetWorld(), pair.first == own ? pair.second : pair.first)) partners.push_back(other);
    }
    std::erase_if(pairs, [&](const auto& pair) { return pair.first == own || pair.second == own; });
    found->second.world.Remove(own);
    found->second.bySlot[own.index] = nullptr;
    // Erasing the entry ends the life of `pairs` and the collision world, so the code below uses
    // local values alone.
    if (found->second.world.Count() == 0) registry.erase(found);
    // Reset before the handlers run: one that disables this collider again then returns at the
    // first line of `OnDisable`, and no second exit is sent.
    id_.reset();
    const Ref<Collider> self(this);
    for (const Ref<Collider>& partner : partners) TellBoth(partner, self, TriggerEvent::Exit);
}

// A collider that was disabled before has no id left, so this does nothing the second time.
void Collider::OnDestroyed() { OnDisable(); }

const physics3d::CollisionWorld* Physics3D::Synced(World& world) {
    auto& registry = Registry();
    const auto found = registry.find(&world);
    if (found == registry.end()) return nullptr;
    auto& scene = found->second;
    // Poses are pulled at query time and not pushed when an object moves, so a query that skipped
    // this step would see the poses of the last sync.
    for (Collider* collider : scene.bySlot) {
        if (collider == nullptr || !collider->id_) continue;
        const Object& object = collider->GetObject();
        scene.world.SetTransform(*collider->id_, object.transform.LocalToWorld());
        scene.world.SetLayer(*collider->id_, static_cast<std::uint32_t>(object.Layer()));
    }
    return &scene.world;
}

Collider* Physics3D::At(World& world, physics3d::ColliderId id) {
    auto& scene = Registry()[&world];
    return id.index < scene.bySlot.size() ? scene.bySlot[id.index] : nullptr;
}

RaycastHit3D Physics3D::ToHit(World& world, const physics3d::RayHit& hit) {
    return {Ref<Collider>(At(world, hit.collider)), hit.distance, hit.point, hit.normal};
}

std::size_t Physics3D::OverlapBox(World& world, glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::uint32_t layerMask,
                                  std::span<Ref<Collider>> results) {
    const auto* collisions = Synced(world);
    if (collisions == nullptr) return 0;
    std::vector<physics3d::ColliderId> ids(results.size());
    const std::size_t count = collisions->OverlapBox(center, halfExtents, rotation, layerMask, ids);
    for (std::size_t i = 0; i < count; ++i) results[i] = Ref<Collider>(At(world, ids[i]));
    return count;
}

std::optional<RaycastHit3D> Physics3D::Raycast(World& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               std::uint32_t layerMask) {
    const auto* collisions = Synced(world);
    if (collisions == nullptr) return std::nullopt;
    const auto hit = collisions->Raycast(origin, direction, maxDistance, layerMask);
    if (!hit) return std::nullopt;
    return ToHit(world, *hit);
}

std::vector<RaycastHit3D> Physics3D::RaycastAll(World& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask) {
    std::vector<RaycastHit3D> hits;
    const auto* collisions = Synced(world);
    if (collisions == nullptr) return hits;
    for (const auto& hit : collisions->RaycastAll(origin, direction, maxDistance, layerMask)) hits.push_back(ToHit(world, hit));
    return hits;
}

std::vector<RaycastHit3D> Physics3D::RaycastAll(World& world, const Ray3D& ray, float maxDistance, std::uint32_t layerMask) {
    return RaycastAll(world, ray.origin, ray.direction, maxDistance, layerMask);
}

Ray3D Physics3D::ScreenPointToRay(const Camera& camera, glm::vec2 pixel, glm::vec2 targetSize) {
    // Two points on the line of sight through the pixel: works for both kinds of projection.
    const glm::vec3 near = camera.ScreenToWorld(pixel, camera.nearClip, targetSize);
    // One unit deeper than the near point. With a perspective camera the two points spread from
    // the eye, with an orthographic one they differ along the view direction; the difference gives
    // the ray's direction in both cases.
    const glm::vec3 further = camera.ScreenToWorld(pixel, camera.nearClip + 1.0f, targetSize);
    const glm::vec3 along = further - near;
    const float length = glm::length(along);
    // If the two points coincide there is nothing to normalise, and the camera's forward direction
    // stands in.
    return {near, length > 0.0f ? along / length : camera.GetObject().transform.Forward()};
}

void Physics3D::UpdateTriggers(World& world) {
    auto& registry = Registry();
    const auto found = registry.find(&world);
    if (found == registry.end()) return;
    SceneColliders& scene = found->second;
    std::vector<physics3d::ColliderId> triggers;
    // Ids are gathered in slot order, so a pair has its lower index first at every step. `same`
    // relies on that and never compares the pair swapped round.
    for (Collider* collider : scene.bySlot)
        if (collider != nullptr && collider->id_ && TakesPartInPairs(*collider)) triggers.push_back(*collider->id_);
    // Both conditions are needed: with one trigger left but a stored pair, the step must go on so
    // that the pair's exit is sent.
    if (triggers.size() < 2 && scene.pairs.empty()) return;  // a scene without triggers pays nothing
    Synced(world);

    std::vector<SceneColliders::Pair> now;
    for (std::size_t i = 0; i < triggers.size(); ++i)
        for (std::size_t j = i + 1; j < triggers.size(); ++j)
            if (scene.world.Overlap(triggers[i], triggers[j])) now.push_back({triggers[i], triggers[j]});
    const auto same = [](const SceneColliders::Pair& a, const SceneColliders::Pair& b) {
        return a.first == b.first && a.second == b.second;
    };
    const auto ref = [&](physics3d::ColliderId id) { return Live(world, id); };

    // Pairs that ended, then pairs that began; the bookkeeping is settled before anyone hears,
    // so a handler that switches colliders off meets a consistent list.
    std::vector<std::pair<Ref<Collider>, Ref<Collider>>> ended;
    std::vector<SceneColliders::Pair> began;
    for (const auto& pair : scene.pairs)
        if (std::none_of(now.begin(), now.end(), [&](const auto& p) { return same(p, pair); }) && pair.announced)
            ended.emplace_back(ref(pair.first), ref(pair.second));
    // Unannounced pairs that no longer overlap go too, although the loop above sent them no exit.
    std::erase_if(scene.pairs, [&](const auto& pair) {
        return std::none_of(now.begin(), now.end(), [&](const auto& p) { return same(p, pair); });
    });
    for (const auto& pair : now) {
        if (std::none_of(scene.pairs.begin(), scene.pairs.end(), [&](const auto& p) { return same(p, pair); })) {
            scene.pairs.push_back(pair);
            began.push_back(pair);
        }
    }
    for (const auto& [first, second] : ended) TellBoth(first, second, TriggerEvent::Exit);
    for (const auto& pair : began) {
        // Look the pair up again: an earlier handler may have ended it.
        auto live = registry.find(&world);
        // A handler may have disabled the last collider, which erases the world's entry; `scene`
        // would then dangle, so it is not used once handlers have started.
        if (live == registry.end()) return;
        auto& pairs = live->second.pairs;
        const auto at = std::find_if(pairs.begin(), pairs.end(), [&](const auto& p) { return same(p, pair); });
        if (at == pairs.end() || at->announced) continue;
        // Set before the handlers run, so that a trigger disabled inside its own enter finds the
        // pair announced and sends the matching exit.
        at->announced = true;
        TellBoth(ref(pair.first), ref(pair.second), TriggerEvent::Enter);
    }
}

std::size_t Physics3D::RunningCount(World& world) {
    const auto* collisions = Synced(world);
    // `Synced` answers null when the world has no entry, which counts as zero.
    return collisions == nullptr ? 0 : collisions->Count();
}

}  // namespace engine
