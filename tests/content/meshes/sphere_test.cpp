/*
 * Builds one UV sphere of radius 0.5 with 8 bands and 12 sides, then checks its vertices, seam
 * pairs and triangle winding.
 */
#include "content/meshes/sphere.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

namespace vantrel::content {

TEST(Sphere, EveryVertexLiesOnTheSphereFacingOutAndTheSeamPairsShareTheirPlaces) {
    const SphereMesh made = UvSphere(0.5f, 8, 12);
    const auto& vertices = made.mesh->Vertices();
    // Two poles and 7 inner rings of 13 columns, the last repeating the first one's place, give 93
    // vertices.
    EXPECT_EQ(vertices.size(), 2u + 7u * 13u);
    EXPECT_EQ(made.mesh->Indices().size(), std::size_t(12 * 2 * 3 + 12 * 6 * 6));
    for (const auto& vertex : vertices) {
        EXPECT_NEAR(glm::length(vertex.position), 0.5f, 1e-5f);
        EXPECT_GT(glm::dot(vertex.normal, vertex.position), 0.0f);
    }
    // The list is flat, two vertex indices for each of the 7 inner rings. The twins differ in
    // uv.x, so they cannot be merged into one vertex.
    ASSERT_EQ(made.seamPairs.size(), 14u);
    for (std::size_t p = 0; p < made.seamPairs.size(); p += 2) {
        const auto& a = vertices[std::size_t(made.seamPairs[p])];
        const auto& b = vertices[std::size_t(made.seamPairs[p + 1])];
        EXPECT_LT(glm::length(a.position - b.position), 1e-5f);
        EXPECT_NE(a.uv.x, b.uv.x);
    }
    // Seen from outside each triangle appears clockwise, as the engine's front faces do.
    const auto& indices = made.mesh->Indices();
    for (std::size_t t = 0; t < indices.size(); t += 3) {
        const glm::vec3 a = vertices[indices[t]].position, b = vertices[indices[t + 1]].position,
                        c = vertices[indices[t + 2]].position;
        const glm::vec3 centre = (a + b + c) / 3.0f;
        const glm::vec3 face = glm::cross(b - a, c - a);
        // A triangle with no area has no facing, and its zero product would fail the strict
        // comparison.
        if (glm::length(face) > 1e-9f) {
            EXPECT_GT(glm::dot(face, centre), 0.0f) << t;
        }
    }
}

}  // namespace vantrel::content
