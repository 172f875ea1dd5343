/*
 * Builds and transforms axis-aligned boxes.
 */
#include "engine/render/bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::Of(std::span<const glm::vec3> points) {
    if (points.empty()) return {};
    // Starts from a real point, since a default box would always take in the origin.
    Bounds result{points[0], points[0]};
    for (glm::vec3 point : points) result.Encapsulate(point);
    return result;
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    glm::vec3 centre = glm::vec3(transform * glm::vec4(Centre(), 1.0f));
    glm::vec3 extents = Extents();
    glm::vec3 newExtents(0.0f);
    // Absolute values give the largest reach along each axis: extents (1, 1, 0) turned 45 degrees
    // about z become about (1.41, 1.41, 0).
    for (int axis = 0; axis < 3; ++axis)
        newExtents += glm::abs(glm::vec3(transform[axis])) * extents[axis];
    return {centre - newExtents, centre + newExtents};
}

void Bounds::Encapsulate(glm::vec3 point) {
    min = glm::min(min, point);
    max = glm::max(max, point);
}

}  // namespace engine
