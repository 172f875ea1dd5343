#include "engine/physics3d/collider.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <unordered_map>

namespace engine {

namespace {

/// The collision world of one scene world and the colliders in it, by slot index. The pointers are
/// the engine's own bookkeeping: a collider leaves when it stops running or dies, so none dangles.
struct SceneColliders {
    physics3d::CollisionWorld world;
    std::vector<Collider*> bySlot;
};

// Colliders take themselves out when they stop running, so an entry of a world that is gone
// is empty and is dropped with its last collider.
std::unordered_map<const World*, SceneColliders>& Registry() {
    static std::unordered_map<const World*, SceneColliders> registry;
    return registry;
}

}  // namespace

void Collider::SetShape(physics3d::Shape shape) {
    shape_ = std::move(shape);
    if (id_) Registry()[&GetWorld()].world.SetShape(*id_, shape_);
}

void Collider::OnEnable() {
    if (id_) return;
    auto& scene = Registry()[&GetWorld()];
    physics3d::ColliderDesc desc{shape_, GetObject().transform.LocalToWorld()};
    desc.layer = static_cast<std::uint32_t>(GetObject().Layer());
    id_ = scene.world.Add(desc);
    if (scene.bySlot.size() <= id_->index) scene.bySlot.resize(id_->index + 1, nullptr);
    scene.bySlot[id_->index] = this;
}

void Collider::OnDisable() {
    if (!id_) return;
    auto& registry = Registry();
    const auto found = registry.find(&GetWorld());
    if (found != registry.end()) {
        found->second.world.Remove(*id_);
        found->second.bySlot[id_->index] = nullptr;
        if (found->second.world.Count() == 0) registry.erase(found);
    }
    id_.reset();
}

void Collider::OnDestroyed() { OnDisable(); }

const physics3d::CollisionWorld* Physics3D::Synced(World& world) {
    auto& registry = Registry();
    const auto found = registry.find(&world);
    if (found == registry.end()) return nullptr;
    auto& scene = found->second;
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

std::size_t Physics3D::RunningCount(World& world) {
    const auto* collisions = Synced(world);
    return collisions == nullptr ? 0 : collisions->Count();
}

}  // namespace engine
