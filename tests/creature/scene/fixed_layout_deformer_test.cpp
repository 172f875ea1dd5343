/*
 * Tests the deformer that widens, narrows and lengthens a body whose mesh follows a fixed vertex
 * layout. The layout has eight lines along the body, four on each side, and a table gives the
 * vertex for a line and a position; a deformation scales x around one position. Edits reach the
 * drawn mesh and the collider at the next frame, so the tests edit, step a frame and compare with
 * the rest shape. The fixture puts the mesh, the collider and the editor's creature in place
 * before the deformer starts.
 */
#include "creature/scene/fixed_layout_deformer.h"

#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/world.h"
#include "framework/core/my_time.h"
#include "support/runtime_fixture.h"

#include <cmath>
#include <variant>

namespace vantrel {
namespace {

using Deformer = NewBehaviourScript6;

/// A body in the fixed layout: the vertex at position i of line k lies at x = +-(1 + i / 100)
/// (plus on lines 0 to 3, minus on 4 to 7), y = k, z = -i; every other vertex sits at x = 5.
std::shared_ptr<engine::Mesh> LayoutMesh(std::size_t vertexCount = Deformer::RequiredVertices()) {
    std::vector<engine::Vertex> vertices(vertexCount);
    for (auto& vertex : vertices) vertex.position = {5, 0, 0};
    const auto lines = Deformer::LineIndices();
    for (int k = 0; k < Deformer::kLines; ++k)
        for (int i = 0; i < Deformer::kPositions; ++i) {
            auto v = std::size_t(lines[std::size_t(k)][std::size_t(i)]);
            // A mesh smaller than the layout lacks some of the lines' vertices, and those are
            // skipped: with 300 vertices, an index such as 530 would write past the end.
            if (v >= vertices.size()) continue;
            float side = k < Deformer::kFirstNegativeLine ? 1.0f : -1.0f;
            vertices[v].position = {side * (1.0f + float(i) / 100.0f), float(k), -float(i)};
        }
    return std::make_shared<engine::Mesh>(std::move(vertices), std::vector<std::uint32_t>{0, 1, 2});
}

float RestX(int line, int position) {
    float side = line < Deformer::kFirstNegativeLine ? 1.0f : -1.0f;
    return side * (1.0f + float(position) / 100.0f);
}

class FixedLayoutDeformer : public engine_test::RuntimeFixture {
protected:
    FixedLayoutDeformer() {
        // The clock is static and the switch-off test moves it on, so the fixture sets it to zero
        // for each test.
        MyFramework::MyTime::time = 0.0f;
        world().CreateObject("Monstr0");
        body.mesh = shared;
        collider = &object.AddComponent<engine::Collider>(engine::physics3d::MeshShape{});
        // Added once the mesh is set and Monstr0 exists: a deformer that starts on an unfit mesh
        // switches itself off, and so does one that finds the creature missing at a later check.
        deformer = &object.AddComponent<Deformer>();
        Frames(1);
    }

    /// The x of line k, position i in the mesh that is drawn.
    float DrawnX(int line, int position) const {
        // Reads through the renderer, because the drawn mesh is no longer the shared one after an
        // edit; shared keeps the rest shape.
        auto v = std::size_t(Deformer::LineIndices()[std::size_t(line)][std::size_t(position)]);
        return body.mesh->Vertices()[v].position.x;
    }

    std::shared_ptr<engine::Mesh> shared = LayoutMesh();
    // Members are initialised in the order of their declaration, so object has to stay ahead of
    // body, which adds its component to it.
    engine::Object& object = world().CreateObject("Body");
    engine::MeshRenderer& body = object.AddComponent<engine::MeshRenderer>();
    engine::Collider* collider = nullptr;
    Deformer* deformer = nullptr;
};

TEST(FixedLayoutDeformerTables, EveryLineRunsThroughItsOwnVerticesOfA612VertexMesh) {
    const auto lines = Deformer::LineIndices();
    EXPECT_EQ(Deformer::RequiredVertices(), 612u);
    struct Case {
        int line, position, vertex;
    };
    // The ends and the seams of the tables' stretches.
    for (Case c : {Case{0, 0, 17},   Case{0, 2, 595},  Case{0, 7, 590},  Case{0, 8, 530},  Case{0, 67, 589}, Case{1, 2, 529},
                   Case{1, 67, 464}, Case{2, 2, 18},   Case{2, 67, 148}, Case{3, 67, 149}, Case{4, 0, 8},    Case{4, 5, 596},
                   Case{4, 6, 222},  Case{4, 7, 223},  Case{4, 8, 225},  Case{4, 67, 343}, Case{5, 7, 221},  Case{5, 8, 224},
                   Case{5, 67, 342}, Case{6, 8, 403},  Case{6, 67, 344}, Case{7, 1, 3},    Case{7, 7, 216},  Case{7, 8, 463},
                   Case{7, 13, 458}, Case{7, 14, 404}, Case{7, 67, 457}})
        EXPECT_EQ(lines[std::size_t(c.line)][std::size_t(c.position)], c.vertex)
            << "line " << c.line << " position " << c.position;
    std::vector<int> uses(Deformer::RequiredVertices(), 0);
    for (const auto& line : lines)
        for (std::int32_t vertex : line) ++uses[std::size_t(vertex)];
    // A vertex on two lines would be scaled twice by one deformation. A count of 0 is fine, as the
    // mesh also has vertices that lie on no line.
    for (std::size_t v = 0; v < uses.size(); ++v) EXPECT_LE(uses[v], 1) << "vertex " << v << " is on two lines";
}

TEST_F(FixedLayoutDeformer, AWideningFallsOffQuadraticallyOverEightPositionsOnBothSides) {
    deformer->Deform(30, -1.2f);  // the sign is not used
    EXPECT_EQ(DrawnX(0, 30), RestX(0, 30)) << "changes reach the mesh at the next frame";
    Frames(1);
    for (int line : {0, 3, 4, 7}) {
        for (int c = 0; c <= 9; ++c) {
            // The excess fades with the square of the distance: 1.2 at the centre, 1.16 four
            // positions away, 1.04 at eight. At nine the formula would give 0.9975, but the effect
            // has ended there, so the factor is 1.
            float f = c <= 8 ? 1.2f - 0.0025f * float(c * c) : 1.0f;
            EXPECT_NEAR(DrawnX(line, 30 + c), RestX(line, 30 + c) * f, 1e-5f) << line << " +" << c;
            EXPECT_NEAR(DrawnX(line, 30 - c), RestX(line, 30 - c) * f, 1e-5f) << line << " -" << c;
        }
    }
    EXPECT_NEAR(DrawnX(2, 38) / RestX(2, 38), 1.04f, 1e-5f);
    EXPECT_EQ(shared->Vertices()[std::size_t(Deformer::LineIndices()[0][30])].position.x, RestX(0, 30))
        << "the renderer's original mesh is left alone";
}

TEST_F(FixedLayoutDeformer, AFactorOfOneChangesNothingAndTheEndsOfTheBodyAreNotOverrun) {
    // The three edits cover positions 12 to 28, 0 to 9, and 58 onwards. They do not overlap, so
    // one frame can show them all.
    deformer->Deform(20, 1.0f);
    deformer->Deform(1, 1.2f);
    deformer->Deform(66, 0.8f);
    Frames(1);
    EXPECT_EQ(DrawnX(0, 20), RestX(0, 20));
    // Position 0 is one step from the centre at 1, so its factor is 1.1975. The steps that would
    // fall before 0 are dropped.
    EXPECT_NEAR(DrawnX(5, 0), RestX(5, 0) * (1.2f - 0.0025f), 1e-5f);
    EXPECT_NEAR(DrawnX(5, 9), RestX(5, 9) * 1.04f, 1e-5f);
    EXPECT_EQ(DrawnX(5, 10), RestX(5, 10)) << "nine away from the centre is untouched";
    // Below 1 the fall-off rises towards 1 instead: one step from the centre, 0.8 becomes 0.8025.
    EXPECT_NEAR(DrawnX(1, 67), RestX(1, 67) * (0.8f + 0.0025f), 1e-5f);
}

TEST_F(FixedLayoutDeformer, WideningStopsAt149TimesTheRestWidthOnBothSidesButNarrowingDoesNot) {
    for (int i = 0; i < 5; ++i) deformer->Deform(40, 1.2f);
    Frames(1);
    EXPECT_NEAR(DrawnX(1, 40), RestX(1, 40) * 1.49f, 1e-5f);
    EXPECT_NEAR(DrawnX(6, 40), RestX(6, 40) * 1.49f, 1e-5f);
    deformer->ShirinaReset();
    Frames(1);
    EXPECT_EQ(DrawnX(1, 40), RestX(1, 40)) << "a reset shows at once";
    for (int i = 0; i < 5; ++i) deformer->Deform(40, 0.8f);
    Frames(1);
    // Five steps multiply to about 0.328 with no lower limit in the way. They start from the rest
    // width, so the reset also cleared the earlier widening.
    EXPECT_NEAR(DrawnX(1, 40), RestX(1, 40) * std::pow(0.8f, 5.0f), 1e-5f);
    EXPECT_NEAR(DrawnX(6, 40), RestX(6, 40) * std::pow(0.8f, 5.0f), 1e-5f);
}

TEST_F(FixedLayoutDeformer, ChangesReachTheMeshColliderAndTheLengthStretchesTheObject) {
    deformer->def(600);
    deformer->def(5000);  // past the mesh: ignored
    deformer->Dlina(0.7f);
    Frames(1);
    // A length of 0.7 becomes a z scale of 70, so the length is carried by the object's transform.
    EXPECT_EQ(object.transform.LocalScale(), glm::vec3(98.5f, 98.5f, 70.0f));
    const auto& shape = std::get<engine::physics3d::MeshShape>(collider->Shape());
    ASSERT_EQ(shape.vertices.size(), Deformer::RequiredVertices());
    // def moves one vertex by 0.01 towards lower x, here from -1.03 to -1.04. The collider began
    // with an empty shape, so finding the vertex there proves that the edited mesh was handed to
    // it.
    EXPECT_NEAR(shape.vertices[600].x, RestX(4, 3) - 0.01f, 1e-6f);  // vertex 600 is line 4, position 3
    EXPECT_TRUE(collider->Running());
}

TEST_F(FixedLayoutDeformer, ItSwitchesItselfOffOnceTheEditorsCreatureIsGone) {
    // The check at 3.5 finds the creature and puts the next one three seconds later. 5.0 is too
    // early; 6.6 is past 6.5, and the deformer then notices that the creature has gone.
    MyFramework::MyTime::time = 3.5f;
    Frames(1);
    EXPECT_TRUE(deformer->Enabled()) << "the editor's creature is there";
    world().DestroyImmediate(*world().Find("Monstr0"));
    MyFramework::MyTime::time = 5.0f;
    Frames(1);
    EXPECT_TRUE(deformer->Enabled()) << "checked only every three seconds";
    MyFramework::MyTime::time = 6.6f;
    Frames(1);
    EXPECT_FALSE(deformer->Enabled());
}

TEST_F(FixedLayoutDeformer, AMeshWithoutTheLayoutIsRefusedAndNothingIsTouched) {
    engine::Object& other = world().CreateObject("Small");
    auto& renderer = other.AddComponent<engine::MeshRenderer>();
    renderer.mesh = LayoutMesh(300);
    auto& small = other.AddComponent<Deformer>();
    Frames(1);
    EXPECT_FALSE(small.Enabled());
    // Calls on a refused deformer have to do nothing, as the tables name vertices such as 530 that
    // this mesh of 300 does not have.
    small.Deform(30, 1.3f);
    small.ShirinaReset();
    small.Edit(0, 1.2f, 30);
    Frames(1);
    EXPECT_EQ(renderer.mesh->Vertices()[18].position.x, 1.0f + 2.0f / 100.0f) << "vertex 18 is line 2, position 2";
}

}  // namespace
}  // namespace vantrel
