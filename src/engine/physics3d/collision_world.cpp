#include "engine/physics3d/collision_world.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace engine::physics3d {

// Sections: world shapes; overlap tests; ray tests; the world.

namespace {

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

WorldSphere ToWorld(const SphereShape& sphere, const glm::mat4& m) {
    float largest = 0;
    for (int i = 0; i < 3; ++i) largest = std::max(largest, glm::length(glm::vec3(m[i])));
    return {glm::vec3(m * glm::vec4(sphere.center, 1.0f)), std::fabs(sphere.radius) * largest};
}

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

float BoxRadius(const WorldBox& box, const glm::vec3& axis) {
    return box.half.x * std::fabs(glm::dot(axis, box.axis[0])) + box.half.y * std::fabs(glm::dot(axis, box.axis[1])) +
           box.half.z * std::fabs(glm::dot(axis, box.axis[2]));
}

bool BoxesOverlap(const WorldBox& a, const WorldBox& b) {
    const glm::vec3 between = b.center - a.center;
    const auto separates = [&](const glm::vec3& axis) {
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
    if (separates(glm::cross(edges[0], edges[1]))) return false;
    for (const auto& u : box.axis) {
        for (const auto& e : edges) {
            if (separates(glm::cross(u, e))) return false;
        }
    }
    return true;
}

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

struct LocalHit {
    float distance;
    glm::vec3 normal;
};

/// Slabs in the box's frame. A ray that starts inside the box does not hit it.
std::optional<LocalHit> RayBox(const glm::vec3& origin, const glm::vec3& direction, const WorldBox& box) {
    float enter = std::numeric_limits<float>::lowest();
    float leave = std::numeric_limits<float>::max();
    glm::vec3 normal(0, 0, 0);
    const glm::vec3 d = origin - box.center;
    for (int i = 0; i < 3; ++i) {
        const float o = glm::dot(d, box.axis[i]);
        const float v = glm::dot(direction, box.axis[i]);
        if (std::fabs(v) < kTiny) {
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

std::optional<LocalHit> RaySphere(const glm::vec3& origin, const glm::vec3& direction, const WorldSphere& sphere) {
    const glm::vec3 d = origin - sphere.center;
    const float c = glm::dot(d, d) - sphere.radius * sphere.radius;
    if (c <= 0) return std::nullopt;  // starts inside
    const float b = glm::dot(d, direction);
    if (b > 0) return std::nullopt;
    const float discriminant = b * b - c;
    if (discriminant < 0) return std::nullopt;
    const float t = -b - std::sqrt(discriminant);
    const glm::vec3 point = origin + direction * t;
    return LocalHit{t, glm::normalize(point - sphere.center)};
}

std::optional<LocalHit> RayTriangle(const glm::vec3& origin, const glm::vec3& direction, const std::array<glm::vec3, 3>& tri) {
    const glm::vec3 e1 = tri[1] - tri[0];
    const glm::vec3 e2 = tri[2] - tri[0];
    const glm::vec3 p = glm::cross(direction, e2);
    const float det = glm::dot(e1, p);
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
        return false;
    });
    return nearest;
}

}  // namespace

glm::mat4 Pose::Matrix() const {
    glm::mat4 m = glm::translate(glm::mat4(1.0f), position);
    m = m * glm::mat4_cast(rotation);
    return glm::scale(m, scale);
}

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
    ++live_;
    return {index, slots_[index].generation};
}

bool CollisionWorld::Contains(ColliderId id) const {
    return id.index < slots_.size() && slots_[id.index].generation == id.generation && slots_[id.index].desc.has_value();
}

void CollisionWorld::Remove(ColliderId id) {
    if (!Contains(id)) return;
    auto& slot = slots_[id.index];
    slot.desc.reset();
    slot.generation += 1;
    free_.push_back(id.index);
    --live_;
}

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
void CollisionWorld::SetShape(ColliderId id, Shape shape) { At(id).shape = std::move(shape); }

bool CollisionWorld::Selected(const Slot& slot, std::uint32_t layerMask) const {
    return slot.desc && slot.desc->enabled && slot.desc->layer < 32 && ((layerMask >> slot.desc->layer) & 1u) != 0;
}

std::size_t CollisionWorld::OverlapBox(glm::vec3 center, glm::vec3 halfExtents, glm::quat rotation, std::uint32_t layerMask,
                                       std::span<ColliderId> results) const {
    const glm::mat3 turn = glm::mat3_cast(rotation);
    const WorldBox query{center, {glm::normalize(turn[0]), glm::normalize(turn[1]), glm::normalize(turn[2])}, glm::abs(halfExtents)};
    std::size_t written = 0;
    for (std::uint32_t i = 0; i < slots_.size() && written < results.size(); ++i) {
        const auto& slot = slots_[i];
        if (!Selected(slot, layerMask) || !Overlaps(query, *slot.desc)) continue;
        results[written++] = ColliderId{i, slot.generation};
    }
    return written;
}

std::optional<RayHit> CollisionWorld::Raycast(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const {
    auto hits = RaycastAll(origin, direction, maxDistance, layerMask);
    if (hits.empty()) return std::nullopt;
    return hits.front();
}

std::vector<RayHit> CollisionWorld::RaycastAll(glm::vec3 origin, glm::vec3 direction, float maxDistance, std::uint32_t layerMask) const {
    std::vector<RayHit> hits;
    if (glm::dot(direction, direction) < kTiny) return hits;
    const glm::vec3 unit = glm::normalize(direction);
    for (std::uint32_t i = 0; i < slots_.size(); ++i) {
        const auto& slot = slots_[i];
        if (!Selected(slot, layerMask)) continue;
        const auto hit = RayCollider(origin, unit, *slot.desc);
        if (!hit || hit->distance > maxDistance) continue;
        hits.push_back({ColliderId{i, slot.generation}, hit->distance, origin + unit * hit->distance, hit->normal});
    }
    std::stable_sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
    return hits;
}

}  // namespace engine::physics3d
