/*
 * Checks that the generated body mesh matches the vertex layout that the deformer indexes by line
 * and position, and that the two work together on a built body. The mesh test walks the deformer's
 * index table; the fixture test widens one position and reads the vertex back from the renderer's
 * mesh.
 */
#include "content/creature/fixed_layout_body.h"

#include "creature/scene/fixed_layout_deformer.h"
#include "engine/render/mesh_renderer.h"
#include "support/runtime_fixture.h"

#include <glm/geometric.hpp>

namespace vantrel::content {
namespace {

using Deformer = NewBehaviourScript6;

TEST(FixedLayoutBodyMesh, ItsRingsSitOnTheDeformersLinesAndItsSurfaceFacesOutwards) {
    auto mesh = FixedLayoutBodyMesh();
    ASSERT_EQ(mesh->Vertices().size(), Deformer::RequiredVertices());
    const auto lines = Deformer::LineIndices();
    for (int k = 0; k < Deformer::kLines; ++k) {
        for (int i = 0; i < Deformer::kPositions; ++i) {
            const engine::Vertex& v = mesh->Vertices()[std::size_t(lines[std::size_t(k)][std::size_t(i)])];
            EXPECT_EQ(v.position.x > 0.0f, k < Deformer::kFirstNegativeLine) << "line " << k << " position " << i;
            // The first position has nothing above it. The comparison is strict, so two rings at
            // the same height fail as well.
            if (i > 0) {
                const engine::Vertex& above = mesh->Vertices()[std::size_t(lines[std::size_t(k)][std::size_t(i - 1)])];
                EXPECT_LT(v.position.z, above.position.z) << "each line runs from the top down";
            }
            // A positive dot product in the xy plane means the normal leans away from the body's
            // long axis; a surface wound inside out would give negative values.
            EXPECT_GT(glm::dot(glm::vec2(v.normal), glm::vec2(v.position)), 0.0f) << "line " << k << " position " << i;
        }
    }
}

class FixedLayoutBody : public engine_test::RuntimeFixture {};

TEST_F(FixedLayoutBody, TheDeformerTakesTheBodyAndWidensIt) {
    world().CreateObject("Monstr0");
    engine::Object& body = BuildFixedLayoutBody(world());
    Frames(1);
    auto deformer = body.GetComponent<Deformer>();
    ASSERT_TRUE(deformer);
    EXPECT_TRUE(deformer->Enabled()) << "the mesh has the layout";
    const auto vertex = std::size_t(Deformer::LineIndices()[5][34]);
    auto renderer = body.GetComponent<engine::MeshRenderer>();
    // Read before the deformation, because the same mesh is read again afterwards. The vertex must
    // end at 1.3 times this x: a rest value of 0.1 would become 0.13.
    const float rest = renderer->mesh->Vertices()[vertex].position.x;
    deformer->Deform(34, 1.3f);
    Frames(1);
    EXPECT_NEAR(renderer->mesh->Vertices()[vertex].position.x, rest * 1.3f, 1e-7f);
}

}  // namespace
}  // namespace vantrel::content
