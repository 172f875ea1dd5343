/*
 * Extracts six inward-facing planes from a view-projection matrix and rejects a sphere once it
 * lies wholly behind one of them.
 */
#include "engine/render/frustum.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

namespace engine {

Frustum::Frustum(const glm::mat4& viewProjection) {
    // glm stores columns, so transposing makes `rows[i]` a matrix row.
    glm::mat4 rows = glm::transpose(viewProjection);
    const glm::vec4 unnormalised[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                       rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) {
        float length = glm::length(glm::vec3(unnormalised[i]));
        // A plane without a direction becomes one that rejects no sphere of radius 0 or more,
        // avoiding a division by zero.
        planes[i] = length > 0.0f ? unnormalised[i] / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

bool Frustum::Touches(const Sphere& sphere) const {
    // A sphere just outside a corner can pass all six tests, so true means it may show.
    for (const glm::vec4& plane : planes)
        if (glm::dot(glm::vec3(plane), sphere.centre) + plane.w < -sphere.radius) return false;
    return true;
}

bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection) { return Frustum(viewProjection).Touches(sphere); }

}  // namespace engine
