#pragma once
/// 3D collision queries on the CPU, without a window or a scene: box, sphere and triangle-mesh
/// colliders, box overlap (axis-aligned or rotated) into a caller's fixed buffer, and rays that
/// report the first hit with its normal or every hit by distance.
///
/// A mesh collider keeps a bounding-volume tree of its triangles in its own space, built when its
/// shape is set, so a ray or box meets only the few triangles near it.
///
/// There is no broad phase to refresh: every query looks at the colliders as they are at that
/// moment, so colliders added, moved or switched in the same call are seen at once. Colliders are
/// named by an index plus a generation, so a handle to a removed collider is detected, not
/// followed. Units are world units; rotations are quaternions; poses are affine transforms
/// (rotation and scale; a shear from non-uniform parent scale is not represented). A world is
/// plain data owned by its user; not thread-safe.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <variant>
#include <vector>

#include <glm/gtc/quaternion.hpp>
#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

namespace engine::physics3d {

/// A box in the collider's own space.
struct BoxShape {
    glm::vec3 center{0, 0, 0};
    glm::vec3 size{1, 1, 1};
};

/// A sphere in the collider's own space; a scaled pose scales the radius by its largest axis.
struct SphereShape {
    glm::vec3 center{0, 0, 0};
    float radius = 0.5f;
};

/// Triangles in the collider's own space: three indices a triangle.
struct MeshShape {
    std::vector<glm::vec3> vertices;
    std::vector<std::uint32_t> indices;
};

using Shape = std::variant<BoxShape, SphereShape, MeshShape>;

struct ColliderId {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;
    friend bool operator==(const ColliderId&, const ColliderId&) = default;
};

/// Where a collider is: the world transform of its object.
struct Pose {
    glm::vec3 position{0, 0, 0};
    glm::quat rotation{1, 0, 0, 0};
    glm::vec3 scale{1, 1, 1};

    glm::mat4 Matrix() const;
};

struct ColliderDesc {
    Shape shape;
    glm::mat4 transform{1.0f};
    /// 0..31; a query's layer mask selects layers.
    std::uint32_t layer = 0;
    bool enabled = true;
    /// Whatever the owner wants to find again from a hit.
    std::uint64_t userData = 0;
};

struct RayHit {
    ColliderId collider;
    float distance = 0;
    glm::vec3 point{0, 0, 0};
    glm::vec3 normal{0, 0, 0};
};

inline constexpr std::uint32_t kAllLayers = 0xFFFFFFFFu;

class CollisionWorld {
public:
    ColliderId Add(ColliderDesc desc);
    /// Removing a stale handle does nothing.
    void Remove(ColliderId id);
    bool Contains(ColliderId id) const;

    void SetTransform(ColliderId id, const glm::mat4& transform);
    void SetEnabled(ColliderId id, bool enabled);
    void SetLayer(ColliderId id, std::uint32_t layer);
    void SetShape(ColliderId id, Shape shape);
    /// The collider's description; throws std::out_of_range for a stale handle.
    const ColliderDesc& Get(ColliderId id) const;
    std::size_t Count() const { return live_; }

    /// Enabled colliders of the masked layers that overlap the box with this centre, half
    /// extents and rotation, in slot order (the order of adding while nothing was removed); at most results.size() of them are
    /// written. Answers how many were written.
    std::size_t OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::uint32_t layerMask,
                           std::span<ColliderId> results) const;
    std::size_t OverlapBox(glm::vec3 center, glm::vec3 halfExtents, std::uint32_t layerMask, std::span<ColliderId> results) const {
        return OverlapBox(center, halfExtents, glm::quat(1, 0, 0, 0), layerMask, results);
    }

    /// The nearest hit along a ray within maxDistance; the direction need not be normalised.
    std::optional<RayHit> Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const;
    /// Every collider the ray hits within maxDistance, nearest first, one hit per collider.
    std::vector<RayHit> RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const;

    /// Whether two colliders overlap now, whatever their layers and switches: boxes and spheres;
    /// a mesh overlaps nothing here. False for a stale handle.
    bool Overlap(ColliderId a, ColliderId b) const;

    /// The bounding-volume tree of a mesh collider's triangles (own space).
    struct MeshTree;

private:
    struct Slot {
        std::optional<ColliderDesc> desc;
        std::uint32_t generation = 1;
        /// Built with a mesh shape; null for boxes and spheres.
        std::shared_ptr<const MeshTree> tree;
    };

    void BuildTree(Slot& slot);

    ColliderDesc& At(ColliderId id);
    bool Selected(const Slot& slot, std::uint32_t layerMask) const;

    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
    std::size_t live_ = 0;
};

}  // namespace engine::physics3d
