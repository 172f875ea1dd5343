/*
 * Stores colliders in reusable slots and answers box overlaps, pair overlaps and ray casts against
 * them. A query walks the slots, keeps those its layer mask selects, brings the shape into world
 * space and runs the test for its kind. Meshes carry a tree of their triangles in their own space,
 * so the query is taken into that space to pick candidates. The tree is built when a collider is
 * added or its shape set; a new transform leaves it valid. Handles pair a slot index with a
 * generation, which lets old handles be told from new ones.
 */
#include "engine/physics3d/collision_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::physics3d {

// Sections: world shapes; overlap tests; ray tests; the mesh tree; the world.

namespace {

// Compared with squared lengths, lengths and determinants alike, to catch values too near zero to
// divide by or to give a direction.
constexpr float kTiny = 1e-12f;

/// A box in world space: centre, three unit axes and the half extent along each.
struct WorldBox {
    glm::vec3 center;
    std::array<glm::vec3, 3> axis;
    glm::vec3 half;
};

struct WorldSphere {
    glm::vec3 center;
    float radius;
};

WorldBox ToWorld(const BoxShape& box, const glm::mat4& m) {
    WorldBox result;
    result.center = glm::vec3(m * glm::vec4(box.center, 1.0f));
    static const std::array<glm::vec3, 3> kUnit = {glm::vec3(1, 0, 0), glm::vec3(0, 1, 0), glm::vec3(0, 0, 1)};
    for (int i = 0; i < 3; ++i) {
        const glm::vec3 column(m[i]);
        const float length = glm::length(column);
        result.axis[i] = length > kTiny ? column / length : kUnit[i];
        result.half[i] = std::fabs(length * box.size[i] * 0.5f);
    }
    return result;
}

// A sphere stays a sphere under uneven scale: the largest axis scale is used, so radius 0.5 under
// scale (1, 3, 2) becomes 1.5.
WorldSphere ToWorld(const SphereShape& sphere, const glm::mat4& m) {
    float largest = 0;
    for (int i = 0; i < 3; ++i) largest = std::max(largest, glm::length(glm::vec3(m[i])));
    return {glm::vec3(m * glm::vec4(sphere.center, 1.0f)), std::fabs(sphere.radius) * largest};
}

// Brute force over the index list; the visitor returns true to stop. Indices left over after the
// last full triple are ignored (7 indices make 2 triangles), and a triangle with an index past the
// vertices is skipped whole.
template <typename Visit>
void ForEachTriangle(const MeshShape& mesh, const glm::mat4& m, Visit&& visit) {
    const std::size_t count = mesh.indices.size() / 3;
    for (std::size_t t = 0; t < count; ++t) {
        std::array<glm::vec3, 3> corner;
        bool valid = true;
        for (int k = 0; k < 3; ++k) {
            const auto index = mesh.indices[3 * t + static_cast<std::size_t>(k)];
            if (index >= mesh.vertices.size()) {
                valid = false;
                break;
            }
            corner[k] = glm::vec3(m * glm::vec4(mesh.vertices[index], 1.0f));
        }
        if (valid && visit(corner)) return;
    }
}

// Half the length of the box's shadow on `axis`. It grows with the length of `axis`, so callers
// may pass an axis that is not normalised as long as what they compare it with is projected on the
// same one.
float BoxRadius(const WorldBox& box, const glm::vec3& axis) {
    return box.half.x * std::fabs(glm::dot(axis, box.axis[0])) + box.half.y * std::fabs(glm::dot(axis, box.axis[1])) +
           box.half.z * std::fabs(glm::dot(axis, box.axis[2]));
}

// Separating axis test: two boxes are apart when their shadows are apart on one of 15 axes, 3 face
// directions of each and 9 cross products of edges. The comparison is strict, so touching counts
// as overlap: half extents 0.5 and centres 1 apart give 1 > 1, which does not separate.
bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    const glm::vec3 between = b.center - a.center;
    const auto separates = [&](const glm::vec3& axis) {
        // Parallel edges have a cross product near zero, which is no direction; the face axes
        // already cover that case.
        if (glm::dot(axis, axis) < kTiny) return false;
        return std::fabs(glm::dot(between, axis)) > BoxRadius(a, axis) + BoxRadius(b, axis);
    };
    for (const auto& axis : a.axis) {
        if (separates(axis)) return false;
    }
    for (const auto& axis : b.axis) {
        if (separates(axis)) return false;
    }
    for (const auto& u : a.axis) {
        for (const auto& v : b.axis) {
            if (separates(glm::cross(u, v))) return false;
        }
    }
    return true;
}

// Adds up, axis by axis, how far the sphere's centre lies outside the box, which gives the squared
// distance to its nearest point. With half extents 1 and radius 1, a centre at (2, 0, 0) gives 1
// and touches; (2, 2, 0) gives 2 and misses. A centre inside gives 0.
bool BoxSphereOverlap(const WorldBox& box, const WorldSphere& sphere) {
    const glm::vec3 d = sphere.center - box.center;
    float distanceSquared = 0;
    for (int i = 0; i < 3; ++i) {
        const float local = glm::dot(d, box.axis[i]);
        const float outside = std::fabs(local) - box.half[i];
        if (outside > 0) distanceSquared += outside * outside;
    }
    return distanceSquared <= sphere.radius * sphere.radius;
}

// The same idea with 13 axes: the box's 3, the triangle's normal and 9 edge products. The
// triangle's shadow is measured from the box's centre, so it misses when it lies wholly beyond `r`
// on either side.
bool BoxTriangleOverlap(const WorldBox& box, const std::array<glm::vec3, 3>& triangle) {
    const auto separates = [&](const glm::vec3& axis) {
        if (glm::dot(axis, axis) < kTiny) return false;
        const float c = glm::dot(box.center, axis);
        float low = std::numeric_limits<float>::max();
        float high = std::numeric_limits<float>::lowest();
        for (const auto& p : triangle) {
            const float q = glm::dot(p, axis) - c;
            low = std::min(low, q);
            high = std::max(high, q);
        }
        const float r = BoxRadius(box, axis);
        return low > r || high < -r;
    };
    const std::array<glm::vec3, 3> edges = {triangle[1] - triangle[0], triangle[2] - triangle[1], triangle[0] - triangle[2]};
    for (const auto& axis : box.axis) {
        if (separates(axis)) return false;
    }
    // The cross product of two edges is the triangle's normal. It vanishes for a triangle without
    // area, and the axis is then passed over.
    if (separates(glm::cross(edges[0], edges[1]))) return false;
    for (const auto& u : box.axis) {
        for (const auto& e : edges) {
            if (separates(glm::cross(u, e))) return false;
        }
    }
    return true;
}

// Tests a collider without a tree, going through every triangle of a mesh until one hits.
// `OverlapsCollider` also falls back to it for meshes whose transform has no inverse.
bool Overlaps(const WorldBox& query, const ColliderDesc& desc) {
    if (const auto* box = std::get_if<BoxShape>(&desc.shape)) return BoxesOverlap(query, ToWorld(*box, desc.transform));
    if (const auto* sphere = std::get_if<SphereShape>(&desc.shape)) return BoxSphereOverlap(query, ToWorld(*sphere, desc.transform));
    bool hit = false;
    ForEachTriangle(std::get<MeshShape>(desc.shape), desc.transform, [&](const std::array<glm::vec3, 3>& triangle) {
        hit = BoxTriangleOverlap(query, triangle);
        return hit;
    });
    return hit;
}

std::array<glm::vec3, 3> ToWorld(const std::array<glm::vec3, 3>& triangle, const glm::mat4& m) {
    return {glm::vec3(m * glm::vec4(triangle[0], 1.0f)), glm::vec3(m * glm::vec4(triangle[1], 1.0f)),
            glm::vec3(m * glm::vec4(triangle[2], 1.0f))};
}

// `distance` counts multiples of the direction given to the test, which is world distance for the
// unit directions `RaycastAll` passes.
struct LocalHit {
    float distance;
    glm::vec3 normal;
};

/// Slabs in the box's frame. A ray that starts inside the box does not hit it.
std::optional<LocalHit> RayBox(const glm::vec3& origin, const glm::vec3& direction, const WorldBox& box) {
    // `enter` is the latest entry and `leave` the earliest exit over the three pairs of faces; the
    // ray is inside the box between them. From (0, 0, -5) along +z, a box of half extent 1 at the
    // origin gives t0 = 4 and t1 = 6: a hit at 4 with normal (0, 0, -1).
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    glm::vec3 normal(0, 0, 0);
    const glm::vec3 d = origin - box.center;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axis[i]);
        const float v = glm::dot(direction, box.axis[i]);
        if (std::fabs(v) < kTiny) {
            // Parallel to these faces, the ray stays between them or outside for good, and
            // dividing by `v` would be meaningless.
            if (std::fabs(o) > box.half[i]) return std::nullopt;
            continue;
        }
        float t0 = (-box.half[i] - o) / v;
        float t1 = (box.half[i] - o) / v;
        float side = -1;  // moving along the axis, the ray enters through the face at -half
        if (t0 > t1) {
            std::swap(t0, t1);
            side = 1;
        }
        if (t0 > enter) {
            enter = t0;
            normal = box.axis[i] * side;
        }
        leave = std::min(leave, t1);
        if (enter > leave) return std::nullopt;
    }
    if (enter < 0) return std::nullopt;  // starts inside, or the box lies behind
    return LocalHit{enter, normal};
}

// Solves the quadratic for the nearer crossing, leaving out its leading factor because `direction`
// must have unit length. From (0, 0, -5) along +z with radius 1 at the origin: c = 24, b = -5,
// discriminant = 1, t = 5 - 1 = 4.
std::optional<LocalHit> RaySphere(const glm::vec3& origin, const glm::vec3& direction, const WorldSphere& sphere) {
    const glm::vec3 d = origin - sphere.center;
    const float c = glm::dot(d, d) - sphere.radius * sphere.radius;
    if (c <= 0) return std::nullopt;  // starts inside
    const float b = glm::dot(d, direction);
    // The start is outside and the centre lies behind it, so the ray moves away.
    if (b > 0) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    const glm::vec3 point = origin + direction * t;
    return LocalHit{t, glm::normalize(point - sphere.center)};
}

// The Möller-Trumbore test: `u` and `v` are the hit's weights along the two edges and `t` its
// distance in multiples of `direction`, which need not be unit length. For corners (0,0,0),
// (1,0,0), (0,1,0) and a ray from (0.25, 0.25, -2) along +z: det = -1, u = v = 0.25, t = 2.
std::optional<LocalHit> RayTriangle(const glm::vec3& origin, const glm::vec3& direction, const std::array<glm::vec3, 3>& tri) {
    const glm::vec3 e1 = tri[1] - tri[0];
    const glm::vec3 e2 = tri[2] - tri[0];
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
    // Near zero the ray runs along the triangle's plane or the triangle has no area. The sign of
    // `det` is not used, so triangles are hit from both sides.
    if (std::fabs(det) < kTiny) return std::nullopt;
    const float inverse = 1.0f / det;
    const glm::vec3 s = origin - tri[0];
    const float u = glm::dot(s, p) * inverse;
    if (u < 0 || u > 1) return std::nullopt;
    const glm::vec3 q = glm::cross(s, e1);
    const float v = glm::dot(direction, q) * inverse;
    if (v < 0 || u + v > 1) return std::nullopt;
    const float t = glm::dot(e2, q) * inverse;
    if (t < 0) return std::nullopt;
    glm::vec3 normal = glm::normalize(glm::cross(e1, e2));
    if (glm::dot(normal, direction) > 0) normal = -normal;  // the face the ray sees
    return LocalHit{t, normal};
}

std::optional<LocalHit> RayCollider(const glm::vec3& origin, const glm::vec3& direction, const ColliderDesc& desc) {
    if (const auto* box = std::get_if<BoxShape>(&desc.shape)) return RayBox(origin, direction, ToWorld(*box, desc.transform));
    if (const auto* sphere = std::get_if<SphereShape>(&desc.shape)) return RaySphere(origin, direction, ToWorld(*sphere, desc.transform));
    std::optional<LocalHit> nearest;
    ForEachTriangle(std::get<MeshShape>(desc.shape), desc.transform, [&](const std::array<glm::vec3, 3>& triangle) {
        const auto hit = RayTriangle(origin, direction, triangle);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
        // Going on through all triangles is needed, since the list is in no order of distance.
        return false;
    });
    return nearest;
}

// --- The mesh tree -------------------------------------------------------------------------

/// An axis-aligned box.
struct Bounds {
    glm::vec3 low{std::numeric_limits<float>::max()};
    glm::vec3 high{std::numeric_limits<float>::lowest()};

    void Add(const glm::vec3& p) {
        low = glm::min(low, p);
        high = glm::max(high, p);
    }
    void Add(const Bounds& other) {
        low = glm::min(low, other.low);
        high = glm::max(high, other.high);
    }
    bool Overlaps(const Bounds& other) const {
        return low.x <= other.high.x && other.low.x <= high.x && low.y <= other.high.y && other.low.y <= high.y &&
               low.z <= other.high.z && other.low.z <= high.z;
    }
};

/// Where a ray (origin, 1 / direction) enters the box, if it does before `limit`.
bool RayMeetsBounds(const glm::vec3& origin, const glm::vec3& inverse, const Bounds& box, float limit) {
    // Starting at 0 and not below lets a ray that begins inside the box count as meeting it, and
    // drops boxes behind the start.
    float enter = 0.0f, leave = limit;
    for (int i = 0; i < 3; ++i) {
        // For a direction component of 0, `inverse` is infinite. Between the two faces that gives
        // minus and plus infinity, which narrows nothing; an origin exactly on a face gives 0
        // times infinity, the NaN handled below.
        float t0 = (box.low[i] - origin[i]) * inverse[i];
        float t1 = (box.high[i] - origin[i]) * inverse[i];
        if (std::isnan(t0) || std::isnan(t1)) continue;  // along a face: the other axes decide
        if (t0 > t1) std::swap(t0, t1);
        enter = std::max(enter, t0);
        leave = std::min(leave, t1);
        if (enter > leave) return false;
    }
    return true;
}

constexpr std::uint32_t kLeafTriangles = 4;

}  // namespace

struct CollisionWorld::MeshTree {
    struct Node {
        Bounds bounds;
        std::uint32_t first = 0;  ///< a leaf's first entry of `order`, or an inner node's left child
        std::uint32_t count = 0;  ///< triangles of a leaf; 0 for an inner node (right child = first + 1)
    };

    // Corners in the mesh's own space, copied from the shape, so the tree stands even when the
    // collider moves. `order` is a permutation of their indices in which each leaf owns one
    // unbroken run.
    std::vector<std::array<glm::vec3, 3>> triangles;
    std::vector<std::uint32_t> order;
    std::vector<Node> nodes;

    explicit MeshTree(const MeshShape& mesh) {
        const std::size_t count = mesh.indices.size() / 3;
        triangles.reserve(count);
        for (std::size_t t = 0; t < count; ++t) {
            std::array<glm::vec3, 3> corner;
            bool valid = true;
            for (std::size_t k = 0; k < 3 && valid; ++k) {
                const auto index = mesh.indices[3 * t + k];
                valid = index < mesh.vertices.size();
                if (valid) corner[k] = mesh.vertices[index];
            }
            if (valid) triangles.push_back(corner);
        }
        // A mesh without a valid triangle leaves `nodes` empty, and both walks return at once on
        // that.
        if (triangles.empty()) return;
        order.resize(triangles.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        centres.reserve(triangles.size());
        for (const auto& t : triangles) centres.push_back((t[0] + t[1] + t[2]) / 3.0f);
        nodes.reserve(2 * triangles.size() / kLeafTriangles + 1);
        nodes.emplace_back();
        Split(0, 0, static_cast<std::uint32_t>(order.size()));
        // The centres serve `Split` alone and are released once the tree stands.
        centres.clear();
        centres.shrink_to_fit();
    }

    /// Visits the triangles whose leaves the ray (in the mesh's space) meets before `limit()`;
    /// the limit may shrink as the visitor finds hits.
    template <typename Visit, typename Limit>
    void ForRay(const glm::vec3& origin, const glm::vec3& direction, Limit&& limit, Visit&& visit) const {
        if (nodes.empty()) return;
        // Divided once here, so that each box test on the way down only multiplies.
        const glm::vec3 inverse(1.0f / direction.x, 1.0f / direction.y, 1.0f / direction.z);
        std::uint32_t stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes[stack[--top]];
            // `limit()` is asked anew at every node: once a near hit is found, nodes that begin
            // behind it are dropped with everything below them.
            if (!RayMeetsBounds(origin, inverse, node.bounds, limit())) continue;
            if (node.count > 0) {
                for (std::uint32_t i = node.first; i < node.first + node.count; ++i) visit(triangles[order[i]]);
            } else if (top + 2 <= 64) {
                // The right child goes in first so that the left comes out first. A level adds at
                // most one waiting node, so a tree of 2^20 triangles, 18 levels deep, needs about
                // 19 of the 64 places.
                stack[top++] = node.first + 1;
                stack[top++] = node.first;
            }
        }
    }

    /// Visits the triangles whose leaves meet `box` (the mesh's space) until the visitor says stop.
    template <typename Visit>
    void ForBox(const Bounds& box, Visit&& visit) const {
        if (nodes.empty()) return;
        std::uint32_t stack[64];
        int top = 0;
        stack[top++] = 0;
        while (top > 0) {
            const Node& node = nodes[stack[--top]];
            if (!node.bounds.Overlaps(box)) continue;
            if (node.count > 0) {
                for (std::uint32_t i = node.first; i < node.first + node.count; ++i)
                    if (visit(triangles[order[i]])) return;
            } else if (top + 2 <= 64) {
                stack[top++] = node.first + 1;
                stack[top++] = node.first;
            }
        }
    }

private:
    std::vector<glm::vec3> centres;

    /// Makes node `index` hold order[begin, end): a leaf when small, else two halves split at the
    /// middle of the longest side of the triangles' centres. Depth stays near log2 of the count.
    void Split(std::uint32_t index, std::uint32_t begin, std::uint32_t end) {
        Bounds bounds, middle;
        for (std::uint32_t i = begin; i < end; ++i) {
            for (const auto& p : triangles[order[i]]) bounds.Add(p);
            middle.Add(centres[order[i]]);
        }
        // The bounds enclose the whole triangles, not just their centres, so a query that touches
        // a triangle cannot miss its node.
        nodes[index].bounds = bounds;
        if (end - begin <= kLeafTriangles) {
            nodes[index].first = begin;
            nodes[index].count = end - begin;
            return;
        }
        const glm::vec3 extent = middle.high - middle.low;
        const int axis = extent.x >= extent.y && extent.x >= extent.z ? 0 : (extent.y >= extent.z ? 1 : 2);
        // Halving by count and not by position leaves neither side empty, even when all centres
        // coincide, so the recursion ends. 10 triangles become 5 and 5, and each 5 becomes leaves
        // of 2 and 3.
        const std::uint32_t half = begin + (end - begin) / 2;
        // Puts the smaller half of the centres before `half` without sorting fully, which is all
        // the split needs.
        std::nth_element(order.begin() + begin, order.begin() + half, order.begin() + end,
                         [&](std::uint32_t a, std::uint32_t b) { return centres[a][axis] < centres[b][axis]; });
        const auto left = static_cast<std::uint32_t>(nodes.size());
        // The children are added as neighbours, so one index finds both. Adding may move the
        // storage, which is why nodes are reached as `nodes[index]` and no reference is held
        // across these lines.
        nodes.emplace_back();
        nodes.emplace_back();
        nodes[index].first = left;
        nodes[index].count = 0;
        Split(left, begin, half);
        Split(left + 1, half, end);
    }
};

namespace {

/// A ray against a mesh through its tree, in the mesh's own space: the local direction is the
/// world one through the inverse transform, so distances along it stay world distances.
std::optional<LocalHit> RayMeshTree(const glm::vec3& origin, const glm::vec3& direction, const ColliderDesc& desc,
                                    const CollisionWorld::MeshTree& tree, float maxDistance) {
    const glm::mat3 linear(desc.transform);
    if (std::fabs(glm::determinant(linear)) < kTiny) return std::nullopt;  // flattened to nothing
    const glm::mat4 inverse = glm::inverse(desc.transform);
    const glm::vec3 localOrigin(inverse * glm::vec4(origin, 1.0f));
    // Left unnormalised on purpose of the distances: under scale 2, a world direction (1, 0, 0)
    // becomes (0.5, 0, 0), and a face at local x = 5 is met at t = 10, its world distance.
    const glm::vec3 localDirection(inverse * glm::vec4(direction, 0.0f));
    std::optional<LocalHit> nearest;
    const auto limit = [&] { return nearest ? nearest->distance : maxDistance; };
    tree.ForRay(localOrigin, localDirection, limit, [&](const std::array<glm::vec3, 3>& triangle) {
        const auto hit = RayTriangle(localOrigin, localDirection, triangle);
        if (hit && hit->distance <= limit()) nearest = hit;
    });
    if (!nearest) return std::nullopt;
    // Normals go through the inverse transpose; then they face the ray again.
    glm::vec3 normal = glm::transpose(glm::inverse(linear)) * nearest->normal;
    const float length = glm::length(normal);
    normal = length > kTiny ? normal / length : glm::vec3(0, 0, 0);
    if (glm::dot(normal, direction) > 0) normal = -normal;
    nearest->normal = normal;
    return nearest;
}

/// The world box's corners taken into the mesh's space: the box round them there.
std::optional<Bounds> LocalBounds(const WorldBox& box, const glm::mat4& transform) {
    if (std::fabs(glm::determinant(glm::mat3(transform))) < kTiny) return std::nullopt;
    const glm::mat4 inverse = glm::inverse(transform);
    Bounds bounds;
    for (int corner = 0; corner < 8; ++corner) {
        glm::vec3 p = box.center;
        // The three bits of `corner` choose the signs: 5 is 101 in binary, so plus on x, minus on
        // y and plus on z.
        for (int i = 0; i < 3; ++i) p += box.axis[i] * (((corner >> i) & 1) != 0 ? box.half[i] : -box.half[i]);
        bounds.Add(glm::vec3(inverse * glm::vec4(p, 1.0f)));
    }
    return bounds;
}

// Compares squares, which avoids a root; spheres that just touch overlap.
bool SpheresOverlap(const WorldSphere& a, const WorldSphere& b) {
    const glm::vec3 d = a.center - b.center;
    const float reach = a.radius + b.radius;
    return glm::dot(d, d) <= reach * reach;
}

/// A box against a collider, through its mesh tree when it has one.
bool OverlapsCollider(const WorldBox& query, const ColliderDesc& desc, const CollisionWorld::MeshTree* tree) {
    if (!tree) return Overlaps(query, desc);
    const auto local = LocalBounds(query, desc.transform);
    if (!local) return Overlaps(query, desc);
    bool hit = false;
    tree->ForBox(*local, [&](const std::array<glm::vec3, 3>& triangle) {
        hit = BoxTriangleOverlap(query, ToWorld(triangle, desc.transform));
        return hit;
    });
    return hit;
}

}  // namespace

// Applied to a point from right to left: scale, then rotation, then translation.
glm::mat4 Pose::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

// Takes the slot freed last, or a new one at the end. The slot's generation is kept as `Remove`
// left it, so handles of the former owner do not match the new collider.
ColliderId CollisionWorld::Add(ColliderDesc desc) {
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.emplace_back();
    }
    slots_[index].desc = std::move(desc);
    BuildTree(slots_[index]);
    ++live_;
    return {index, slots_[index].generation};
}

bool CollisionWorld::Contains(ColliderId id) const {
    return id.index < slots_.size() && slots_[id.index].generation == id.generation && slots_[id.index].desc.has_value();
}

void CollisionWorld::Remove(ColliderId id) {
    // A stale or repeated removal does nothing. Without this check an index could enter `free_`
    // twice, and two colliders would share a slot.
    if (!Contains(id)) return;
    auto& slot = slots_[id.index];
    slot.desc.reset();
    slot.tree.reset();
    // From here on `Contains` rejects all handles given out for this use of the slot.
    slot.generation += 1;
    free_.push_back(id.index);
    --live_;
}

// The setters go through here and so throw on a stale handle, while `Remove` and `Overlap` quietly
// accept one.
ColliderDesc& CollisionWorld::At(ColliderId id) {
    if (!Contains(id)) throw std::out_of_range("physics3d: stale collider handle");
    return *slots_[id.index].desc;
}

const ColliderDesc& CollisionWorld::Get(ColliderId id) const {
    if (!Contains(id)) throw std::out_of_range("physics3d: stale collider handle");
    return *slots_[id.index].desc;
}

void CollisionWorld::SetTransform(ColliderId id, const glm::mat4& transform) { At(id).transform = transform; }
void CollisionWorld::SetEnabled(ColliderId id, bool enabled) { At(id).enabled = enabled; }
void CollisionWorld::SetLayer(ColliderId id, std::uint32_t layer) { At(id).layer = layer; }
void CollisionWorld::SetShape(ColliderId id, Shape shape) {
    At(id).shape = std::move(shape);
    // `At` has checked the id by now, so the slot can be indexed directly. The tree must follow
    // the shape, or queries would test the old triangles.
    BuildTree(slots_[id.index]);
}

void CollisionWorld::BuildTree(Slot& slot) {
    const auto* mesh = slot.desc ? std::get_if<MeshShape>(&slot.desc->shape) : nullptr;
    // Any other shape clears the tree, which matters because a tree's presence is what sends a
    // query down the mesh path.
    slot.tree = mesh != nullptr ? std::make_shared<const MeshTree>(*mesh) : nullptr;
}

// Ignores `enabled` and the layer, unlike the queries with a mask. A sphere and a box are swapped
// into the order `BoxSphereOverlap` takes.
bool CollisionWorld::Overlap(ColliderId a, ColliderId b) const {
    if (!Contains(a) || !Contains(b)) return false;
    const ColliderDesc& first = *slots_[a.index].desc;
    const ColliderDesc& second = *slots_[b.index].desc;
    const auto* boxA = std::get_if<BoxShape>(&first.shape);
    const auto* boxB = std::get_if<BoxShape>(&second.shape);
    const auto* sphereA = std::get_if<SphereShape>(&first.shape);
    const auto* sphereB = std::get_if<SphereShape>(&second.shape);
    if (boxA && boxB) return BoxesOverlap(ToWorld(*boxA, first.transform), ToWorld(*boxB, second.transform));
    if (boxA && sphereB) return BoxSphereOverlap(ToWorld(*boxA, first.transform), ToWorld(*sphereB, second.transform));
    if (sphereA && boxB) return BoxSphereOverlap(ToWorld(*boxB, second.transform), ToWorld(*sphereA, first.transform));
    if (sphereA && sphereB) return SpheresOverlap(ToWorld(*sphereA, first.transform), ToWorld(*sphereB, second.transform));
    return false;
}

bool CollisionWorld::Selected(const Slot& slot, std::uint32_t layerMask) const {
    // The layer is checked against 32 before the shift, since shifting a 32-bit value that far is
    // undefined. Layer 2 passes for a mask whose third bit is set, such as 4.
    return slot.desc && slot.desc->enabled && slot.desc->layer < 32 && ((layerMask >> slot.desc->layer) & 1u) != 0;
}

// Writes matches in slot order, not by distance, and stops when `results` is full, so a full span
// may mean that more colliders overlap. An empty span gives 0.
std::size_t CollisionWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::uint32_t layerMask,
                                       std::span<ColliderId> results) const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const WorldBox query{center, {glm::normalize(turn[0]), glm::normalize(turn[1]), glm::normalize(turn[2])}, glm::abs(halfExtents)};
    std::size_t written = 0;
    for (std::uint32_t i = 0; i < slots_.size() && written < results.size(); ++i) {
        const auto& slot = slots_[i];
        if (!Selected(slot, layerMask) || !OverlapsCollider(query, *slot.desc, slot.tree.get())) continue;
        results[written++] = ColliderId{i, slot.generation};
    }
    return written;
}

// Gathers and sorts every hit to return the first, so it costs as much as `RaycastAll`.
std::optional<RayHit> CollisionWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> CollisionWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const {
    std::vector<RayHit> hits;
    // A direction of almost no length cannot be normalised, and the answer is no hits.
    if (glm::dot(direction, direction) < kTiny) return hits;
    const glm::vec3 unit = glm::normalize(direction);
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const auto& slot = slots_[i];
        if (!Selected(slot, layerMask)) continue;
        // A mesh flattened by its transform has no inverse to take the ray into its space, so its
        // triangles are tested one by one in world space.
        const auto hit = slot.tree && std::fabs(glm::determinant(glm::mat3(slot.desc->transform))) >= kTiny
                             ? RayMeshTree(origin, unit, *slot.desc, *slot.tree, maxDistance)
                             : RayCollider(origin, unit, *slot.desc);
        // The box, sphere and triangle list tests know no limit, so the distance is checked here
        // for all shapes alike; a hit exactly at `maxDistance` counts.
        if (!hit || hit->distance > maxDistance) continue;
        hits.push_back({ColliderId{i, slot.generation}, hit->distance, origin + unit * hit->distance, hit->normal});
    }
    // Nearest first; being stable, the sort leaves hits at equal distance in slot order, so equal
    // scenes give equal answers.
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine::physics3d
