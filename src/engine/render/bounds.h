#pragma once
/// Axis-aligned boxes and bounding spheres, for culling and sorting.

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <span>

namespace engine {

struct Bounds {
    glm::vec3 min{0.0f};
    glm::vec3 max{0.0f};

    glm::vec3 Centre() const { return (min + max) * 0.5f; }
    glm::vec3 Extents() const { return (max - min) * 0.5f; }
    static Bounds Of(std::span<const glm::vec3> points);
    /// The box around this box after `transform`.
    Bounds Transformed(const glm::mat4& transform) const;
    void Encapsulate(glm::vec3 point);
};

struct Sphere {
    glm::vec3 centre{0.0f};
    float radius = 0.0f;
};

}  // namespace engine
