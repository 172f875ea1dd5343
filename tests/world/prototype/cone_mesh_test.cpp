/*
 * Checks the cone that the component builds on its first frame for a given number of base points:
 * apex at the origin, base on a unit circle at z = -1, and triangles fanning out from the apex.
 */
#include "world/prototype/cone_mesh.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace prototype_test {
namespace {

class ConeMesh : public engine_test::RuntimeFixture {};

TEST_F(ConeMesh, ThreePointsMakeAConeOfThreeSidesAroundTheOrigin) {
    auto& object = world().CreateObject("Cone");
    object.AddComponent<engine::MeshRenderer>();
    auto& cone = object.AddComponent<vantrel::GenerMesh>();
    // Set before the first frame, because the mesh is built then.
    cone.len = 3;
    Frames(1);
    const auto& mesh = *object.GetComponent<engine::MeshRenderer>()->mesh;
    ASSERT_EQ(mesh.Vertices().size(), 9u);
    // The last triangle goes back to vertex 1 and closes the cone.
    EXPECT_EQ(mesh.Indices(), (std::vector<std::uint32_t>{0, 1, 2, 0, 2, 3, 0, 3, 1}));
    EXPECT_EQ(mesh.Vertices()[0].position, glm::vec3(0.0f));  // the apex
    for (int b = 1; b <= 3; ++b) {
        const glm::vec3 p = mesh.Vertices()[static_cast<std::size_t>(b)].position;
        EXPECT_FLOAT_EQ(p.z, -1.0f);
        EXPECT_NEAR(glm::length(glm::vec2(p)), 1.0f, 1e-5f);
        EXPECT_EQ(mesh.Vertices()[static_cast<std::size_t>(b)].uv, glm::vec2(p));
    }
    EXPECT_NEAR(mesh.Vertices()[1].position.x, 1.0f, 1e-6f);
    // No triangle uses vertices 4 to 8; they stay at the origin.
    for (std::size_t i = 4; i < 9; ++i) EXPECT_EQ(mesh.Vertices()[i].position, glm::vec3(0.0f));
    EXPECT_EQ(cone.v.size(), 9u);
}

}  // namespace
}  // namespace prototype_test
