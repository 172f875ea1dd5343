/*
 * Sweeps a circle along a path in one pass, carrying a side vector from ring to ring so that each
 * frame grows out of the last. Each path point adds one row of vertices, and StitchRings then
 * joins the rows, so rows must stay in path order and equally long.
 */
#include "content/meshes/tapered_sweep.h"

#include "content/meshes/mesh_building.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

// Takes the direction from the previous point to the next, or from the one neighbour there is at
// either end. Those two points must lie apart, since a zero difference has no direction to
// normalise.
glm::vec3 TangentAt(std::span<const glm::vec3> path, std::size_t i) {
    glm::vec3 before = path[i == 0 ? 0 : i - 1];
    glm::vec3 after = path[i + 1 < path.size() ? i + 1 : i];
    return glm::normalize(after - before);
}

/// Any unit vector at right angles to `tangent`.
glm::vec3 Perpendicular(glm::vec3 tangent) {
    // The cross product shrinks to nothing when both vectors are parallel, so a tangent close to
    // the y axis is crossed with x instead.
    glm::vec3 helper = std::abs(tangent.y) < 0.9f ? glm::vec3(0, 1, 0) : glm::vec3(1, 0, 0);
    return glm::normalize(glm::cross(tangent, helper));
}

}  // namespace

std::shared_ptr<engine::Mesh> TaperedSweep(std::span<const glm::vec3> path, std::span<const float> radii, int sides, glm::vec4 colour) {
    // Input that cannot form a tube gives an empty mesh, not a null pointer.
    if (path.size() < 2 || radii.size() != path.size() || sides < 3) return std::make_shared<engine::Mesh>();
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    const int columns = sides + 1;
    float pathLength = 0.0f;
    for (std::size_t i = 1; i < path.size(); ++i) pathLength += glm::distance(path[i - 1], path[i]);

    glm::vec3 side = Perpendicular(TangentAt(path, 0));
    float travelled = 0.0f;
    for (std::size_t i = 0; i < path.size(); ++i) {
        glm::vec3 tangent = TangentAt(path, i);
        // Parallel transport: remove the part of the last frame's side that lies along the new tangent.
        side = glm::normalize(side - tangent * glm::dot(side, tangent));
        glm::vec3 up = glm::cross(tangent, side);
        if (i > 0) travelled += glm::distance(path[i - 1], path[i]);
        std::size_t previous = i == 0 ? 0 : i - 1, next = i + 1 < path.size() ? i + 1 : i;
        float span = glm::distance(path[previous], path[next]);
        // The slope is negative where the tube narrows: radii 1 and 0.5 over a span of 2 give
        // -0.25, which tips the normal forward along the path.
        float slope = span > 0.0f ? (radii[next] - radii[previous]) / span : 0.0f;
        for (int column = 0; column < columns; ++column) {
            float around = float(column) / float(sides);
            float angle = around * glm::two_pi<float>();
            glm::vec3 radial = side * std::cos(angle) + up * std::sin(angle);
            engine::Vertex vertex;
            vertex.position = path[i] + radial * radii[i];
            // A cone's normal leans back along the path by the taper's slope.
            vertex.normal = glm::normalize(radial - tangent * slope);
            // All vertices of a zero ring share one point, so they take the path's direction,
            // facing backwards at the start and forwards elsewhere.
            if (radii[i] == 0.0f) vertex.normal = i == 0 ? -tangent : tangent;
            vertex.colour = colour;
            vertex.uv = {around, pathLength > 0.0f ? travelled / pathLength : 0.0f};
            vertices.push_back(vertex);
        }
    }
    StitchRings(vertices, indices, int(path.size()), columns);
    return std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
}

}  // namespace vantrel::content
