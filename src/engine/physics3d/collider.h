#pragma once
/// `Collider`: the component form of the 3D collision queries. A collider gives its object a box,
/// sphere or mesh in the object's own space; while it runs (enabled, object active) the queries
/// of `Physics3D` on its scene world find it, with the pose and layer its object has at the
/// moment of the query, so colliders made or moved in the same frame are seen. Switch one off
/// with `SetEnabled(false)`. Main thread only, like every component.
///
/// Triggers: a collider with `isTrigger` set is compared, after each physics step, with every
/// other running trigger box of its world (rotated and scaled as its object is). A pair that
/// starts to overlap calls `OnTriggerEnter(other)` once on the components of both objects; a
/// pair that stops calls `OnTriggerExit(other)` once on both. A trigger that stops running
/// (disabled, its object deactivated or destroyed) ends its pairs at once, so every enter is
/// matched by one exit. Boxes and spheres take part in trigger pairs; meshes do not.
///
/// Meshes: a mesh collider keeps a bounding-volume tree of its triangles (built when its shape
/// is set), so rays and boxes against a body of thousands of triangles stay cheap. A mesh that
/// changes (a body being shaped) hands its new triangles over with `SetMeshShape`.

#include "engine/physics3d/collision_world.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <limits>
#include <optional>
#include <span>
#include <vector>

namespace engine {

class Camera;
class Mesh;

/// A half-line in world space: where it starts and where it points (unit length).
struct Ray3D {
    glm::vec3 origin{0, 0, 0};
    glm::vec3 direction{0, 0, 1};
};

/// Every layer except the one that rays ignore (2), as for a ray with no mask of its own.
inline constexpr std::uint32_t kDefaultRaycastLayers = ~(1u << 2);

class Collider : public Component {
public:
    Collider() = default;
    explicit Collider(physics3d::Shape shape) : shape_(std::move(shape)) {}
    /// A copy (an instantiated template) registers on its own when it starts running.
    Collider(const Collider& other) : Component(other), isTrigger(other.isTrigger), shape_(other.shape_) {}

    /// Takes part in trigger pairs (see above) instead of only answering queries.
    bool isTrigger = false;

    const physics3d::Shape& Shape() const { return shape_; }
    void SetShape(physics3d::Shape shape);
    /// The mesh's current vertex positions and triangles become this collider's shape (in the
    /// object's own space); queries see them at once.
    void SetMeshShape(const Mesh& mesh);
    /// The triggers this one overlaps now (as of the last physics step), still running.
    std::vector<Ref<Collider>> TriggerContacts() const;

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
    /// Every collider on the ray, nearest first, one hit each (with its surface normal).
    static std::vector<RaycastHit3D> RaycastAll(World& world, const Ray3D& ray,
                                                float maxDistance = std::numeric_limits<float>::infinity(),
                                                std::uint32_t layerMask = kDefaultRaycastLayers);
    /// The ray from `camera` through a screen point (pixels, y up, from the lower left) of a
    /// target `targetSize` pixels large: from the near plane, along the view through that point.
    static Ray3D ScreenPointToRay(const Camera& camera, glm::vec2 pixel, glm::vec2 targetSize);

    /// Compares the running triggers of `world` with the last step's and sends the enters and
    /// exits; the runtime calls it after each physics step.
    static void UpdateTriggers(World& world);
    /// How many colliders of the world are registered (running).
    static std::size_t RunningCount(World& world);

private:
    /// Brings every registered collider's pose and layer up to date; null when there are none.
    static const physics3d::CollisionWorld* Synced(World& world);
    static Collider* At(World& world, physics3d::ColliderId id);
    static RaycastHit3D ToHit(World& world, const physics3d::RayHit& hit);
};

}  // namespace engine
