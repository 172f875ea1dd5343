#pragma once
/// `Collider`: the component form of the 3D collision queries. A collider gives its object a box,
/// sphere or mesh in the object's own space; while it runs (enabled, object active) the queries
/// of `Physics3D` on its scene world find it, with the pose and layer its object has at the
/// moment of the query, so colliders made or moved in the same frame are seen. Switch one off
/// with `SetEnabled(false)`. Main thread only, like every component.

#include "engine/physics3d/collision_world.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(physics3d::Shape shape) : shape_(std::move(shape)) {}
    /// A copy (an instantiated template) registers on its own when it starts running.
    Collider(const Collider& other) : Component(other), shape_(other.shape_) {}

    const physics3d::Shape& Shape() const { return shape_; }
    void SetShape(physics3d::Shape shape);

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroyed() override;

private:
    friend class Physics3D;

    physics3d::Shape shape_ = physics3d::BoxShape{};
    std::optional<physics3d::ColliderId> id_;
};

struct RaycastHit3D {
    Ref<Collider> collider;
    float distance = 0;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
};

/// The queries over the running colliders of one scene world; layers are the objects' layers.
class Physics3D {
public:
    Physics3D() = delete;

    /// Colliders overlapping the box, at most results.size() of them; answers how many.
    static std::size_t OverlapBox(World& world, glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation,
                                  std::uint32_t layerMask, std::span<Ref<Collider>> results);
    static std::optional<RaycastHit3D> Raycast(World& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                               std::uint32_t layerMask);
    static std::vector<RaycastHit3D> RaycastAll(World& world, glm::vec3 origin, glm::vec3 direction, float maxDistance,
                                                std::uint32_t layerMask);
    /// How many colliders of the world are registered (running).
    static std::size_t RunningCount(World& world);

private:
    /// Brings every registered collider's pose and layer up to date; null when there are none.
    static const physics3d::CollisionWorld* Synced(World& world);
    static Collider* At(World& world, physics3d::ColliderId id);
    static RaycastHit3D ToHit(World& world, const physics3d::RayHit& hit);
};

}  // namespace engine
