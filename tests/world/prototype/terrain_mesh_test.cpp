#include "world/prototype/terrain_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

namespace prototype_test {
namespace {

using vantrel::TerrainToMesh;

class TerrainMesh : public engine_test::RuntimeFixture {};

TEST_F(TerrainMesh, AHeightMapBecomesAGridOf128By128FacingUpWithExactlyItsTriangles) {
    auto& ground = world().CreateObject("Terrain");
    ground.transform.SetPosition({-10, 0, 5});
    auto& terrain = ground.AddComponent<engine::Terrain>();
    terrain.Resize(129);
    for (int row = 0; row < 129; ++row)
        for (int column = 0; column < 129; ++column) terrain.HeightAt(row, column) = static_cast<float>(column) * 0.01f;

    engine::Object& made = TerrainToMesh::CreateMesh(terrain, 33);
    EXPECT_EQ(made.Name(), "New Terrain Mesh");
    const auto& mesh = *made.GetComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.Vertices().size(), 128u * 128u);
    EXPECT_EQ(mesh.Indices().size(), 127u * 127u * 6u);  // no zero-filled tail of degenerate triangles
    const auto& v = mesh.Vertices();
    // Resolution 129, scale 1: 129 / 127 x 127 = 129 units across in 128 steps.
    EXPECT_NEAR(v[127].position.x, 129.0f, 1e-3f);
    EXPECT_NEAR(v[127u * 128u].position.z, 129.0f, 1e-3f);
    EXPECT_NEAR(v[1].position.x, 129.0f / 127.0f, 1e-5f);
    // Heights come from the terrain under each vertex; the edge's beyond the map.
    EXPECT_NEAR(v[1].position.y, 129.0f / 127.0f * 0.01f, 1e-5f);
    EXPECT_NEAR(v[127].position.y, 1.28f, 1e-5f);
    // The row gives the first texture coordinate.
    EXPECT_EQ(v[1].uv, glm::vec2(0.0f, 1.0f / 127.0f));
    EXPECT_EQ(v[128].uv, glm::vec2(1.0f / 127.0f, 0.0f));
    for (const engine::Vertex& vertex : v) ASSERT_GT(vertex.normal.y, 0.9f);
}

}  // namespace
}  // namespace prototype_test
