/*
 * Stretches and widens a creature's body mesh and compares the result with numbers worked out
 * beforehand. Two plain tests look only at the control positions and at how the effect of a
 * control fades with distance. The fixture tests build a tiny strip mesh first, set its length
 * with Dlina, and some then set widths with Deform2. One CreatureTeloData passes through both
 * calls, and its koefNow supplies the control positions for Deform2. The last test also refreshes
 * the body collider with ReColc and probes it with rays.
 */
#include "creature/scene/body_deformer.h"

#include "engine/scene/object.h"
#include "support/runtime_fixture.h"

#include <cmath>

namespace vantrel {
namespace {

TEST(BodyDeformer, ControlPositionsFollowTheLength) {
    struct Case {
        float dl;
        std::array<float, 6> expected;
    };
    // The last control stays at 1 while the first moves away as the body shortens: 0 at length 1,
    // -2 at 0.5 and -4.16 at 0.2.
    const Case cases[] = {{1.0f, {0, 0.11f, 0.37f, 0.63f, 0.89f, 1}},
                          {0.5f, {-2, -0.89f, -0.33f, 0.13f, 0.56113f, 1}},
                          {0.2f, {-4.16f, -1.97f, -0.99f, -0.65f, 0.00008f, 1}}};
    BodyModelParamaters model;
    for (const Case& c : cases) {
        CreatureTeloData data;
        data.SetDl(c.dl, model);
        for (int i = 0; i < 6; ++i) EXPECT_NEAR(data.koefNow[std::size_t(i)], c.expected[std::size_t(i)], 2e-5f) << c.dl << " " << i;
    }
}

TEST(BodyDeformer, AControlReachesFurtherOnAShortBody) {
    struct Case {
        float dl;
        bool cap;
        std::array<float, 4> atDistance;  // 0, 0.1, 0.2, 0.3
    };
    // At distance 0.2 the factor is 1.05263 at length 1 but still 1.31579 at length 0.5. The cap
    // variant has already dropped to 1 there.
    const Case cases[] = {{1.0f, false, {1.5f, 1.37756f, 1.05263f, 1.0f}},
                          {0.5f, false, {1.5f, 1.45187f, 1.31579f, 1.20991f}},
                          {1.0f, true, {1.5f, 1.36315f, 1.0f, 1.0f}}};
    for (const Case& c : cases) {
        NewBehaviourScript1 deformer;
        deformer.dl = c.dl;
        for (int k = 0; k < 4; ++k) {
            float p = 0.5f + 0.1f * float(k);
            float factor = c.cap ? deformer.DeformActionSphere(p, 0.5f, 1.5f, 1.0f) : deformer.DeformAction(p, 0.5f, 1.5f, 1.0f);
            EXPECT_NEAR(factor, c.atDistance[std::size_t(k)], 1e-4f) << "dl " << c.dl << " cap " << c.cap << " distance " << k;
        }
    }
    NewBehaviourScript1 deformer;
    // The 1.3 passed in as the running factor is not kept: a control at -0.5 gives exactly 1.
    EXPECT_EQ(deformer.DeformAction(0.0f, -0.5f, 1.5f, 1.3f), 1.0f) << "a control off the body restarts the factor";
}

/// A tiny body: `rings` rings of two vertices (x = +-1), one top and one bottom cap vertex.
class SmallBody : public engine_test::RuntimeFixture {
protected:
    // Vertex 0 is the top cap, ring j owns vertices 1 + 2j and 2 + 2j, and the bottom cap comes
    // last. Three rings therefore use 1 to 6, with the cap at 7; the tests index by this layout.
    void Build(int rings) {
        std::vector<engine::Vertex> vertices;
        model.topLines = {ModelLineParam{{VertData{{0, 0, 0.5f}, 0}}}};
        vertices.push_back({{0, 0, 0.5f}});
        for (int j = 0; j < rings; ++j) {
            // Rings run evenly from z = 0 to -1, so three lie at 0, -0.5 and -1. A single ring
            // takes 0, as rings - 1 would be a zero divisor.
            float z = rings > 1 ? -float(j) / float(rings - 1) : 0.0f;
            ModelLineParam line;
            for (float x : {-1.0f, 1.0f}) {
                // The index is read from the size before the vertex is appended, so this line must
                // come before the push below.
                line.vertData.push_back({{x, 0, z}, std::int32_t(vertices.size())});
                vertices.push_back({{x, 0, z}});
            }
            model.bodyLines.push_back(line);
        }
        model.bottomLines = {ModelLineParam{{VertData{{0, 0, -1.5f}, std::int32_t(vertices.size())}}}};
        vertices.push_back({{0, 0, -1.5f}});
        engine::Object& body = world().CreateObject("Body");
        renderer = &body.AddComponent<engine::SkinnedMeshRenderer>();
        // The rings make a flat strip (y = 0): two triangles between each ring and the next.
        std::vector<std::uint32_t> strip;
        for (int j = 0; j + 1 < rings; ++j) {
            // Adding 1 steps over the top cap. Ring 0 starts at vertex 1 and gives triangles 1 2 4
            // and 1 4 3.
            const auto a = std::uint32_t(1 + 2 * j);
            strip.insert(strip.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
        renderer->sharedMesh = std::make_shared<engine::Mesh>(vertices, strip);
        deformer = &body.AddComponent<NewBehaviourScript1>();
        deformer->model = &model;
        deformer->armature = world().CreateObject("Armature").SelfRef();
    }

    float X(int vertex) const { return deformer->allVert[std::size_t(vertex)].x; }
    float Z(int vertex) const { return deformer->allVert[std::size_t(vertex)].z; }

    BodyModelParamaters model;
    engine::SkinnedMeshRenderer* renderer = nullptr;
    NewBehaviourScript1* deformer = nullptr;
    CreatureTeloData data;
};

// Half length moves the rings from -0.5 and -1 to -0.25 and -0.5. The cap began 0.5 beyond the
// last ring, so it lands at -1 rather than at a scaled -0.75.
TEST_F(SmallBody, LengthStretchesTheRingsAndCarriesTheBottomCap) {
    Build(3);
    deformer->Dlina(0.5f, data);
    EXPECT_FLOAT_EQ(Z(3), -0.25f);  // middle ring
    EXPECT_FLOAT_EQ(Z(5), -0.5f);   // last ring
    EXPECT_FLOAT_EQ(Z(7), -1.0f);   // the cap keeps its distance to the last ring
    EXPECT_FLOAT_EQ(renderer->GetObject().transform.LocalPosition().y, 0.5f);
    EXPECT_FLOAT_EQ(deformer->armature->transform.LocalPosition().y, 0.5f + 0.636f);
    // The same length again changes nothing.
    deformer->allVert[3].z = 7.0f;
    // Had the equal length been worked through again, the 7 written by hand would have been
    // overwritten.
    deformer->Dlina(0.5f, data);
    EXPECT_FLOAT_EQ(Z(3), 7.0f);
    EXPECT_NE(renderer->sharedMesh.get(), nullptr);
}

TEST_F(SmallBody, WidthsAreHeldWithinTheirBoundsAndPlainWidthsKeepTheRest) {
    Build(5);
    deformer->Dlina(1.0f, data);
    deformer->Deform2(data.koefNow, {1, 1, 1, 1, 1, 1}, data);
    for (int v = 1; v <= 10; ++v) EXPECT_FLOAT_EQ(std::fabs(X(v)), 1.0f);
    deformer->Deform2(data.koefNow, {3, 3, 3, 3, 3, 3}, data);
    for (int v = 1; v <= 10; ++v) EXPECT_FLOAT_EQ(std::fabs(X(v)), 1.55f);
    // The plain half-width is 1, so |x| equals the factor. Getting 0.45 straight after 1.55 shows
    // that widths do not multiply up from one call to the next.
    deformer->Deform2(data.koefNow, {0.1f, 0.1f, 0.1f, 0.1f, 0.1f, 0.1f}, data);
    for (int v = 1; v <= 10; ++v) EXPECT_FLOAT_EQ(std::fabs(X(v)), 0.45f);
}

TEST_F(SmallBody, ABodyModelWithOneRingIsShapedWithoutDividingByZero) {
    Build(1);
    deformer->Dlina(0.6f, data);
    deformer->Deform2(data.koefNow, {1.4f, 1, 1, 1, 1, 1}, data);
    // One force entry belongs to the one ring.
    ASSERT_EQ(data.forceKoefsBody.size(), 1u);
    EXPECT_TRUE(std::isfinite(data.forceKoefsBody[0]));
    EXPECT_TRUE(std::isfinite(X(1)));
    deformer->Update0(true);
    for (const engine::Vertex& vertex : deformer->q->Vertices()) EXPECT_TRUE(std::isfinite(vertex.colour.g));
}

TEST_F(SmallBody, TheBodyColliderTakesTheShapeEachRefreshGives) {
    Build(5);
    deformer->Dlina(1.0f, data);
    deformer->Deform2(data.koefNow, {1, 1, 1, 1, 1, 1}, data);
    EXPECT_FALSE(deformer->GetObject().GetComponent<engine::Collider>()) << "a swimming body has none";
    deformer->ReColc();
    engine::Collider& collider = deformer->BodyCollider();
    EXPECT_EQ(&deformer->BodyCollider(), &collider) << "one collider however often it is asked for";
    EXPECT_EQ(deformer->GetObject().GetComponents<engine::Collider>().size(), 1u) << "made by the first refresh";
    // The ray falls from y = 5 at z = -0.5, halfway along the body at length 1, so only x decides
    // whether it hits.
    const auto down = [&](float x) {
        return engine::Physics3D::Raycast(world(), {x, 5, -0.5f}, {0, -1, 0}, 10, engine::physics3d::kAllLayers);
    };
    EXPECT_TRUE(down(0.9f));
    EXPECT_FALSE(down(1.3f)) << "beyond the plain width";
    // A width of 3 is held at 1.55, which still brings x = 1.3 inside the body.
    deformer->Deform2(data.koefNow, {3, 3, 3, 3, 3, 3}, data);
    deformer->ReColc();
    const auto widened = down(1.3f);
    ASSERT_TRUE(widened) << "the refresh hands the widened body to the collider";
    EXPECT_NEAR(widened->distance, 5.0f - deformer->GetObject().transform.Position().y, 1e-4f);
    // The strip is flat and may be hit on either face, so the sign of the normal is left open.
    EXPECT_NEAR(std::fabs(widened->normal.y), 1.0f, 1e-4f);
}

}  // namespace
}  // namespace vantrel
