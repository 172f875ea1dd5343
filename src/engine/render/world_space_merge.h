#pragma once
/// Merging small meshes into one draw by moving their vertices into world space on the CPU.
/// A creature is many small parts of a few dozen triangles each; a draw call costs more than
/// transforming that many vertices, so neighbouring small meshes of materials that draw alike go
/// out as one draw over one stream of world-space vertices. There, where the corners are in world
/// space anyway, triangles that turn their back to the camera and the corners only they use are
/// left out before the driver would shade them. Positions in world units; pure CPU work.

#include "engine/render/mesh.h"

#include <glm/mat4x4.hpp>
#include <glm/vec3.hpp>

#include <cstdint>
#include <vector>

namespace engine {

/// Where the camera looks from, for telling which triangles face it.
struct Viewpoint {
    bool orthographic = false;
    glm::vec3 position{0.0f};
    glm::vec3 towardsCamera{0.0f};  ///< orthographic: the same for every point
};

/// The streams merged meshes are appended to; indices count from the start of `vertices`.
struct MergedStreams {
    std::vector<Vertex>& vertices;
    std::vector<std::uint32_t>& indices;
    std::vector<std::uint32_t>& scratch;  ///< working space, kept between calls for its storage
};

/// Appends the mesh moved into world space: positions by the matrix, normals by its inverse
/// transpose (so scaled parts keep their shading), triangles in their own order. With
/// `facing`, triangles that turn their back to the camera are left out here, where their
/// corners are in world space already: the driver would shade their corners and then drop them.
void AppendInWorld(MergedStreams streams, const Mesh& mesh, const glm::mat4& objectToWorld, const Viewpoint* facing);

}  // namespace engine
