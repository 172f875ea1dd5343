/*
 * Samples a terrain on a fixed square grid and gives the result to a renderer on a new object.
 * Heights are asked for at world x and z, while the vertices are kept relative to the terrain's
 * corner. The triangles then join neighbouring rows and columns by the same index rule that placed
 * the vertices.
 */
#include "world/prototype/terrain_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"

namespace vantrel {

std::shared_ptr<engine::Mesh> TerrainToMesh::BuildMesh(const engine::Terrain& terrain) {
    constexpr int last = kGrid - 1;
    const float n = static_cast<float>(terrain.heightmapResolution);
    const glm::vec3 corner = terrain.GetObject().transform.Position();
    std::vector<engine::Vertex> vertices(static_cast<std::size_t>(kGrid) * static_cast<std::size_t>(kGrid));
    for (int j = 0; j < kGrid; ++j) {
        for (int k = 0; k < kGrid; ++k) {
            engine::Vertex& vertex =
                vertices[static_cast<std::size_t>(j) * static_cast<std::size_t>(kGrid) + static_cast<std::size_t>(k)];
            // With 254 samples spaced 0.5 apart the step is 1, so column 127 lies at 127.
            const float x = terrain.heightmapScale.x * n / static_cast<float>(last) * static_cast<float>(k);
            const float z = terrain.heightmapScale.z * n / static_cast<float>(last) * static_cast<float>(j);
            const float y = terrain.SampleHeight({corner.x + x, 0.0f, corner.z + z});
            vertex.position = {x, y, z};
            vertex.uv = {static_cast<float>(j) / static_cast<float>(last), static_cast<float>(k) / static_cast<float>(last)};
        }
    }
    // Exactly the triangles of the grid: no unused entries that would draw degenerate triangles.
    std::vector<std::uint32_t> indices;
    indices.reserve(static_cast<std::size_t>(last) * static_cast<std::size_t>(last) * 6u);
    const auto at = [](int j, int k) { return static_cast<std::uint32_t>(j * kGrid + k); };
    for (int j = 1; j < kGrid; ++j) {
        for (int k = 1; k < kGrid; ++k) {
            // The two triangles of a cell share the diagonal from (j, k - 1) to (j - 1, k) and are
            // wound the same way: the first cell gives 128, 1, 0 and 129, 1, 128.
            indices.insert(indices.end(), {at(j, k - 1), at(j - 1, k), at(j - 1, k - 1)});
            indices.insert(indices.end(), {at(j, k), at(j - 1, k), at(j, k - 1)});
        }
    }
    auto mesh = std::make_shared<engine::Mesh>(std::move(vertices), std::move(indices));
    // Normals are worked out from the finished triangles, so this has to follow the mesh's
    // construction.
    mesh->RecalculateNormals();
    return mesh;
}

engine::Object& TerrainToMesh::CreateMesh(const engine::Terrain& terrain, int /*resolution*/) {
    // No position is set here; the vertices count from the terrain's corner, so in x and z the
    // mesh covers the terrain when the object stands at that corner.
    engine::Object& object = terrain.GetWorld().CreateObject(kObjectName);
    object.AddComponent<engine::MeshRenderer>().mesh = BuildMesh(terrain);
    return object;
}

}  // namespace vantrel
