/*
 * Builds a sphere by adding vertices from the bottom pole through the inner rings to the top pole,
 * then writing triangles that refer to them by index. The index arithmetic relies on that order:
 * the bottom pole is 0 and the rings follow without gaps. The finished arrays move into the mesh,
 * and the seam pairs go out beside it.
 */
#include "content/meshes/sphere.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace vantrel::content {

SphereMesh UvSphere(float radius, int rings, int segments) {
    rings = std::max(rings, 2);
    segments = std::max(segments, 3);
    std::vector<engine::Vertex> vertices;
    std::vector<std::uint32_t> indices;
    SphereMesh made;
    const auto pi = std::numbers::pi_v<float>;
    auto add = [&](glm::vec3 normal, glm::vec2 uv) {
        engine::Vertex vertex;
        vertex.position = normal * radius;
        vertex.normal = normal;
        vertex.uv = uv;
        vertices.push_back(vertex);
        return static_cast<std::uint32_t>(vertices.size() - 1);
    };
    const std::uint32_t bottom = add({0.0f, -1.0f, 0.0f}, {0.5f, 0.0f});
    const int columns = segments + 1;
    for (int ring = 1; ring < rings; ++ring) {
        const float v = float(ring) / float(rings);
        const float polar = pi * v;
        // The minus makes height climb with v: a quarter of the way up, y is about -0.71.
        const float y = -std::cos(polar);
        const float across = std::sin(polar);
        for (int s = 0; s < columns; ++s) {
            const float u = float(s) / float(segments);
            const float turn = 2.0f * pi * u;
            add({across * std::cos(turn), y, across * std::sin(turn)}, {u, v});
        }
        // With 4 rings and 8 segments there are 9 columns, so ring 2 starts at 1 + 1 * 9 = 10 and
        // its seam pair is (10, 18).
        const int first = 1 + (ring - 1) * columns;
        made.seamPairs.push_back(first);
        made.seamPairs.push_back(first + segments);
    }
    const std::uint32_t top = add({0.0f, 1.0f, 0.0f}, {0.5f, 1.0f});
    auto at = [&](int ring, int s) { return static_cast<std::uint32_t>(1 + (ring - 1) * columns + s); };
    // Triangles wind so that, seen from outside, they appear clockwise (the engine's front faces).
    for (int s = 0; s < segments; ++s) {
        indices.insert(indices.end(), {bottom, at(1, s), at(1, s + 1)});
        indices.insert(indices.end(), {top, at(rings - 1, s + 1), at(rings - 1, s)});
    }
    // With 2 rings this loop adds nothing, as the two pole fans already meet at the single ring.
    for (int ring = 1; ring + 1 < rings; ++ring) {
        for (int s = 0; s < segments; ++s) {
            const std::uint32_t a = at(ring, s), b = at(ring, s + 1), c = at(ring + 1, s), d = at(ring + 1, s + 1);
            indices.insert(indices.end(), {a, c, b});
            indices.insert(indices.end(), {b, c, d});
        }
    }
    made.mesh = std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
    return made;
}

}  // namespace vantrel::content
