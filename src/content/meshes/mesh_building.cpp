/*
 * Turns a grid of finished vertices into triangle indices. StitchRings splits each cell into two
 * triangles, and AddFacingTriangle orients or drops each one, so positions and normals must be
 * complete beforehand.
 */
#include "content/meshes/mesh_building.h"

#include <glm/geometric.hpp>

namespace vantrel::content {

void AddFacingTriangle(const std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices, std::uint32_t a,
                       std::uint32_t b, std::uint32_t c) {
    const glm::vec3 pa = vertices[a].position, pb = vertices[b].position, pc = vertices[c].position;
    glm::vec3 face = glm::cross(pb - pa, pc - pa);
    // On a pole ring all vertices coincide, so one triangle of each cell has no area.
    if (glm::dot(face, face) == 0.0f) return;  // degenerate at a pole
    glm::vec3 meanNormal = vertices[a].normal + vertices[b].normal + vertices[c].normal;
    if (glm::dot(face, meanNormal) < 0.0f) std::swap(b, c);
    indices.insert(indices.end(), {a, b, c});
}

void StitchRings(const std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices, int rings, int columns) {
    for (int ring = 0; ring + 1 < rings; ++ring) {
        for (int column = 0; column + 1 < columns; ++column) {
            // With 9 columns the first cell is a = 0, b = 1, c = 9, d = 10. The last column is not
            // joined to the first, so a closed shape must repeat its seam column.
            std::uint32_t a = std::uint32_t(ring * columns + column);
            std::uint32_t b = a + 1;
            std::uint32_t c = a + std::uint32_t(columns);
            std::uint32_t d = c + 1;
            AddFacingTriangle(vertices, indices, a, c, d);
            AddFacingTriangle(vertices, indices, a, d, b);
        }
    }
}

}  // namespace vantrel::content
