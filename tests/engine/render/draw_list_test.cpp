#include "engine/render/frame_planner.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

std::vector<Vertex> QuadAt(glm::vec3 centre) {
    auto corner = [&](float dx, float dy) { return Vertex{centre + glm::vec3(dx, dy, 0), {0, 0, -1}, {1, 1, 1, 1}, {0, 0}}; };
    return {corner(-0.1f, -0.1f), corner(-0.1f, 0.1f), corner(0.1f, 0.1f), corner(0.1f, -0.1f)};
}

CameraView Camera(std::uint32_t mask) {
    CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    camera.cullingMask = mask;
    return camera;
}

TEST(DrawList, CameraSeesOnlyTheLayersOfItsMaskAndWhatIsInItsFrustum) {
    Material material(nullptr);
    DrawList list;
    list.AddQuads(QuadAt({0, 0, 0}), material, 0);
    list.AddQuads(QuadAt({1, 0, 0}), material, 3);
    list.AddQuads(QuadAt({40, 0, 0}), material, 0);   // outside the view
    list.AddQuads(QuadAt({0, 0, -30}), material, 0);  // behind the camera

    struct Case {
        std::uint32_t mask;
        std::uint32_t expectedVertices;
    };
    for (Case c : {Case{0xFFFFFFFFu, 8}, Case{1u << 3, 4}, Case{1u, 4}, Case{0u, 0}, Case{1u << 5, 0}}) {
        DrawPlan plan = PlanDraws(list, Camera(c.mask), 16.0f / 9.0f);
        std::uint32_t drawn = 0;
        for (const auto& batch : plan.batches) drawn += batch.vertexCount;
        EXPECT_EQ(drawn, c.expectedVertices) << "mask " << c.mask;
    }
}

TEST(DrawList, SortsByQueueThenDepthAndMergesNeighbouringQuadsOfOneMaterial) {
    Material sprites(nullptr);
    sprites.renderQueue = kQueueTransparent;
    Material glass(nullptr);
    glass.renderQueue = kQueueTransparent;
    Material ground(nullptr);
    Material sky(nullptr);
    sky.renderQueue = kQueueBackground;

    DrawList list;
    for (int i = 0; i < 5; ++i) list.AddQuads(QuadAt({float(i) * 0.3f, 0, 2}), sprites, 0);
    list.AddQuads(QuadAt({0, 1, 1}), glass, 0);      // nearer: drawn after the farther sprites
    list.AddQuads(QuadAt({0, -1, 5}), ground, 0);    // opaque far
    list.AddQuads(QuadAt({0, -2, 0}), ground, 0);    // opaque near: drawn first of the two
    list.AddQuads(QuadAt({0, 2, 9}), sky, 0);

    DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f);
    ASSERT_EQ(plan.batches.size(), 4u);
    EXPECT_EQ(plan.batches[0].material, &sky);
    EXPECT_EQ(plan.batches[1].material, &ground);
    EXPECT_EQ(plan.batches[1].vertexCount, 8u);  // the two ground quads merge, near one first
    EXPECT_FLOAT_EQ(plan.vertices[plan.batches[1].firstVertex].position.z, 0.0f);
    EXPECT_EQ(plan.batches[2].material, &sprites);
    EXPECT_EQ(plan.batches[2].vertexCount, 20u);  // five sprites, one draw
    EXPECT_EQ(plan.batches[3].material, &glass);
}

Mesh Triangle(float size) {
    return Mesh({Vertex{{0, 0, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 0}}, Vertex{{0, size, 0}, {0, 0, -1}, {1, 1, 1, 1}, {0, 1}},
                 Vertex{{size, 0, 0}, {0, 0, -1}, {1, 1, 1, 1}, {1, 0}}},
                {0, 1, 2});
}

glm::mat4 At(glm::vec3 position, float scale = 1.0f) {
    return glm::scale(glm::translate(glm::mat4(1.0f), position), glm::vec3(scale));
}

TEST(DrawList, MergesNeighbouringMeshesOfMaterialsThatDrawAlikeIntoWorldSpaceAndGroupsOpaqueByMaterial) {
    Material skin(nullptr), teeth(nullptr);
    skin.SetColour("_Color", {1, 0.5f, 0.4f, 1});
    teeth.SetColour("_Color", {1, 1, 0.9f, 1});
    Material skinOfAnother(skin);  // another creature of the same design: an equal copy
    Mesh mesh = Triangle(1.0f);
    DrawList list;
    // Depths interleave the materials; opaque draws are grouped by how they draw all the same.
    list.AddMesh(mesh, skin, {.objectToWorld = At({0, 0, 1}), .merging = Merging::Allowed});
    list.AddMesh(mesh, teeth, {.objectToWorld = At({1, 0, 2}), .merging = Merging::Allowed});
    list.AddMesh(mesh, skinOfAnother, {.objectToWorld = At({2, 0, 3}, 2.0f), .merging = Merging::Allowed});
    list.AddMesh(mesh, teeth, {.objectToWorld = At({3, 0, 4})});  // added as it is: stays alone

    DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f);
    ASSERT_EQ(plan.batches.size(), 3u);
    auto skinBatch = std::find_if(plan.batches.begin(), plan.batches.end(), [&](const DrawBatch& b) { return b.material == &skin; });
    ASSERT_NE(skinBatch, plan.batches.end());
    const DrawBatch& merged = *skinBatch;
    EXPECT_EQ(merged.mesh, nullptr);
    EXPECT_EQ(merged.itemCount, 2u);
    EXPECT_EQ(merged.vertexCount, 6u);  // the run's vertices in the merged stream
    ASSERT_EQ(merged.indexCount, 6u);
    // The second triangle is moved and scaled in world space, its indices past the first's vertices.
    EXPECT_EQ(plan.mergedIndices[merged.firstIndex + 3], 3u);
    EXPECT_EQ(plan.mergedVertices[4].position, glm::vec3(2, 2, 3));
    EXPECT_EQ(plan.mergedVertices[4].normal, glm::vec3(0, 0, -1));
    // One draw of teeth that could merge but has no neighbour of its material stays a mesh draw.
    for (const DrawBatch& batch : plan.batches)
        if (batch.material == &teeth) {
            EXPECT_NE(batch.mesh, nullptr);
        }

    // A copy changed after it was found alike draws apart, and with the other again once equal.
    auto mergedSkins = [&] {
        std::uint32_t most = 0;
        for (const DrawBatch& batch : PlanDraws(list, Camera(~0u), 16.0f / 9.0f).batches)
            if (batch.material == &skin || batch.material == &skinOfAnother)
                most = std::max(most, batch.kind == BatchKind::MergedMeshes ? batch.itemCount : 1u);
        return most;
    };
    skinOfAnother.SetColour("_Color", {0, 1, 0, 1});
    EXPECT_EQ(mergedSkins(), 1u);
    skinOfAnother.SetColour("_Color", {1, 0.5f, 0.4f, 1});
    EXPECT_EQ(mergedSkins(), 2u);
    skin.EnableKeyword("RIM_ON");
    EXPECT_EQ(mergedSkins(), 1u);
}

TEST(DrawList, QuadsAfterMergedEmptyMeshesOfTheirMaterialKeepTheirOwnRun) {
    Material material(nullptr);
    Mesh empty;
    DrawList list;
    list.AddMesh(empty, material, {.objectToWorld = At({0, 0, 1}), .merging = Merging::Allowed});
    list.AddMesh(empty, material, {.objectToWorld = At({0, 0, 2}), .merging = Merging::Allowed});
    list.AddQuads(QuadAt({0, 0, 3}), material, 0);
    DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f);
    ASSERT_EQ(plan.batches.size(), 2u);
    EXPECT_EQ(plan.batches[0].kind, BatchKind::MergedMeshes);
    EXPECT_EQ(plan.batches[0].indexCount, 0u);
    EXPECT_NE(plan.batches[1].kind, BatchKind::MergedMeshes);
    EXPECT_EQ(plan.batches[1].vertexCount, 4u);
    EXPECT_EQ(plan.vertices[plan.batches[1].firstVertex].position, glm::vec3(-0.1f, -0.1f, 3.0f));
}

TEST(DrawList, SeeThroughMeshesMergeAcrossOthersOnlyWhereTheyDoNotOverlapOnScreen) {
    Material bubble(nullptr), spark(nullptr);
    bubble.renderQueue = spark.renderQueue = kQueueTransparent;
    spark.SetColour("_Color", {1, 0.9f, 0.4f, 1});
    Mesh mesh = Triangle(0.5f);
    struct Case {
        float sparkX;  // the spark lies between the two bubbles in depth
        std::size_t expectedBatches;
    };
    for (Case c : {Case{-3.0f, 2u}, Case{3.0f, 3u}}) {
        DrawList list;
        list.AddMesh(mesh, bubble, {.objectToWorld = At({-3, 0, 5}), .merging = Merging::Allowed});
        list.AddMesh(mesh, spark, {.objectToWorld = At({c.sparkX, 0, 4}), .merging = Merging::Allowed});
        list.AddMesh(mesh, bubble, {.objectToWorld = At({3, 0, 3}), .merging = Merging::Allowed});
        DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f);
        ASSERT_EQ(plan.batches.size(), c.expectedBatches) << "spark at x " << c.sparkX;
        if (c.expectedBatches == 2u) {
            // Apart on screen: the near bubble joins the far one, drawn before the spark.
            EXPECT_EQ(plan.batches[0].material, &bubble);
            EXPECT_EQ(plan.batches[0].itemCount, 2u);
            EXPECT_EQ(plan.batches[1].material, &spark);
        } else {
            // Over the near bubble: back to front as it is.
            EXPECT_EQ(plan.batches[1].material, &spark);
        }
    }
}

TEST(DrawList, SeeThroughDrawsOfManyCreaturesGoOutInLayersWhereTheirDepthsInterleave) {
    // Each creature: a glow behind a see-through shell and a glow before it. The creatures lie
    // at different depths, so back to front their draws interleave.
    Material shell(nullptr), glow(nullptr);
    shell.renderQueue = glow.renderQueue = kQueueTransparent;
    shell.blend = BlendMode::Alpha;
    glow.blend = BlendMode::Additive;
    glow.depthWrite = false;
    ASSERT_TRUE(glow.AddsLight());
    ASSERT_FALSE(shell.AddsLight());
    Mesh mesh = Triangle(0.5f);
    struct Case {
        float spacing;  // between the creatures on screen
        std::vector<const Material*> expected;
    };
    const std::vector<Case> cases = {
        // Apart: every creature's back glows, then every shell, then every front glow.
        {3.0f, {&glow, &shell, &glow}},
        // One over another: back to front as it is, neighbours of a kind merged.
        {0.0f, {&glow, &shell, &glow, &shell, &glow, &shell, &glow}},
    };
    for (const Case& c : cases) {
        DrawList list;
        for (int k = 0; k < 3; ++k) {
            const float x = (float(k) - 1.0f) * c.spacing, z = 5.0f + 3.0f * float(k);
            list.AddMesh(mesh, glow, {.objectToWorld = At({x, 0, z}), .merging = Merging::Allowed});
            list.AddMesh(mesh, shell, {.objectToWorld = At({x, 0, z - 1}), .merging = Merging::Allowed});
            list.AddMesh(mesh, glow, {.objectToWorld = At({x, 0, z - 2}), .merging = Merging::Allowed});
        }
        DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f);
        std::vector<const Material*> drawn;
        std::uint32_t items = 0;
        for (const DrawBatch& batch : plan.batches) {
            drawn.push_back(batch.material);
            items += batch.itemCount;
        }
        EXPECT_EQ(drawn, c.expected) << "spacing " << c.spacing;
        EXPECT_EQ(items, 9u);
    }
}

TEST(DrawList, MergedMeshesLeaveOutTheTrianglesThatTurnTheirBackAndTheCornersOnlyTheyUse) {
    // One triangle faces the camera (it looks along +z), the other turns its back; they share
    // one corner, and the back one has two of its own.
    Mesh mesh({Vertex{{0, 0, 0}}, Vertex{{0, 1, 0}}, Vertex{{1, 0, 0}}, Vertex{{0, 1, 1}}, Vertex{{1, 0, 1}}}, {0, 1, 2, 0, 4, 3});
    Material culling(nullptr), twoSided(nullptr);
    twoSided.cullBackFaces = false;
    CameraView perspective = Camera(~0u);
    perspective.orthographic = false;
    struct Case {
        const Material* material;
        bool orthographic;
        std::size_t indices, vertices;
    };
    for (Case c : {Case{&culling, true, 3, 3}, Case{&culling, false, 3, 3}, Case{&twoSided, true, 6, 5}}) {
        DrawList list;
        // Two draws of one material merge; the second is mirrored, which turns its winding too.
        list.AddMesh(mesh, *c.material, {.objectToWorld = At({0, 0, 0}), .merging = Merging::Allowed});
        list.AddMesh(mesh, *c.material, {.objectToWorld = glm::scale(At({2, 0, 0}), glm::vec3(-1, 1, 1)), .merging = Merging::Allowed});
        DrawPlan plan = PlanDraws(list, c.orthographic ? Camera(~0u) : perspective, 16.0f / 9.0f);
        ASSERT_EQ(plan.batches.size(), 1u);
        EXPECT_EQ(plan.mergedIndices.size(), 2 * c.indices) << (c.orthographic ? "orthographic" : "perspective");
        EXPECT_EQ(plan.mergedVertices.size(), 2 * c.vertices);
        for (std::uint32_t index : plan.mergedIndices) EXPECT_LT(index, plan.mergedVertices.size());
        if (c.material != &culling) continue;
        for (std::size_t t = 0; t < plan.mergedIndices.size(); t += 3) {
            const glm::vec3& a = plan.mergedVertices[plan.mergedIndices[t]].position;
            glm::vec3 outwards = glm::cross(plan.mergedVertices[plan.mergedIndices[t + 1]].position - a,
                                            plan.mergedVertices[plan.mergedIndices[t + 2]].position - a);
            EXPECT_LT(outwards.z, 0.0f);  // every kept triangle faces the camera
        }
    }
}

TEST(DrawList, AMeshSmallOnScreenIsDrawnWithTheLightestCopyThatMayStandIn) {
    Material material(nullptr);
    Mesh full = Triangle(1.0f);
    LighterMeshes lighter(2);
    lighter[0].mesh = std::make_shared<Mesh>(Triangle(1.0f).Vertices(), Triangle(1.0f).Indices());
    lighter[0].belowPixels = 100.0f;
    lighter[1].mesh = std::make_shared<Mesh>(Triangle(1.0f).Vertices(), Triangle(1.0f).Indices());
    lighter[1].belowPixels = 40.0f;
    // The camera shows 10 units in height; the triangle's sphere is about 1.4 units across.
    struct Case {
        float viewportHeight;
        const Mesh* expected;
    };
    for (Case c : {Case{200.0f, lighter[1].mesh.get()}, Case{500.0f, lighter[0].mesh.get()}, Case{720.0f, &full}, Case{0.0f, &full}}) {
        DrawList list;
        list.AddMesh(full, material, {.objectToWorld = At({0, 0, 0}), .lighter = &lighter});
        DrawPlan plan = PlanDraws(list, Camera(~0u), 16.0f / 9.0f, c.viewportHeight);
        ASSERT_EQ(plan.batches.size(), 1u);
        EXPECT_EQ(plan.batches[0].mesh, c.expected) << c.viewportHeight << " pixels high";
    }
}

}  // namespace
}  // namespace engine
