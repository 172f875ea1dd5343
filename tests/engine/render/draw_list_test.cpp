#include "engine/render/draw_list.h"

#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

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

}  // namespace
}  // namespace engine
