/*
 * Builds the cone once at the start and hands it to the renderer; an object without a renderer
 * gets a warning and no mesh.
 */
#include "world/prototype/cone_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "platform/log/log_sink.h"

#include <cmath>

namespace vantrel {

void GenerMesh::OnStart() {
    auto renderer = GetObject().GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        platform::LogWarning("prototype", "the cone " + GetObject().Name() + " has no mesh renderer");
        return;
    }
    renderer->mesh = Triangle(1.0f);
}

std::shared_ptr<engine::Mesh> GenerMesh::Triangle(float /*r*/) {
    // A length below 1 counts as 0 and gives an empty mesh instead of a negative size.
    const int points = len < 1 ? 0 : len;
    v.assign(static_cast<std::size_t>(points) * 3u, glm::vec3(0.0f));
    std::vector<std::uint32_t> indices(static_cast<std::size_t>(points) * 3u, 0u);
    for (int b = 1; b <= points; ++b) {
        // Point 1 lies at angle 0 and the rest follow in equal steps: with 4 points, 0, 1.57, 3.14
        // and 4.71 radians.
        const float theta = 6.28f / static_cast<float>(points) * static_cast<float>(b - 1);
        v[static_cast<std::size_t>(b)] = {std::cos(theta), std::sin(theta), -1.0f};
    }
    // Stops one short of the last point, which has no successor. For 3 points this makes (0, 1, 2)
    // and (0, 2, 3), and the block below closes the ring with (0, 3, 1).
    for (int a = 1; a < points; ++a) {
        const std::size_t t = static_cast<std::size_t>(a - 1) * 3u;
        indices[t] = 0;
        indices[t + 1] = static_cast<std::uint32_t>(a);
        indices[t + 2] = static_cast<std::uint32_t>(a + 1);
    }
    if (points >= 1) {
        const std::size_t t = static_cast<std::size_t>(points - 1) * 3u;
        indices[t] = 0;
        indices[t + 1] = static_cast<std::uint32_t>(points);
        indices[t + 2] = 1;
    }
    std::vector<engine::Vertex> vertices(v.size());
    for (std::size_t i = 0; i < v.size(); ++i) {
        vertices[i].position = v[i];
        vertices[i].uv = {v[i].x, v[i].y};
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
    mesh->RecalculateNormals();
    return mesh;
}

}  // namespace vantrel
