#include "world/prototype/mesh_draft.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace vantrel::ProceduralBody {
namespace {

constexpr int kColumns = 16;

std::pair<float, float> Heights(const MeshDraft& draft) {
    float low = 1e9f, high = -1e9f;
    for (const glm::vec3& v : draft.vertices) low = std::min(low, v.y), high = std::max(high, v.y);
    return {low, high};
}

/// The centre of ring `ring` (the mean of its columns, the seam counted once).
glm::vec3 RingCentre(const MeshDraft& draft, int ring) {
    glm::vec3 sum(0.0f);
    for (int k = 0; k < kColumns; ++k) sum += draft.vertices[static_cast<std::size_t>(ring * (kColumns + 1) + k)];
    return sum / static_cast<float>(kColumns);
}

TEST(MeshDraft, TheDefaultCapsuleIsStraightAndSpansItsRings) {
    struct Case {
        int cylinder;
        float length;
        std::size_t rings;
        float top;  // the upper pole
    };
    const Case cases[] = {
        {16, 2.0f, 34, 3.125f},  // the first cylinder ring already lies one step (0.125) up
        {8, 2.0f, 26, 3.25f},    // fewer rings, longer steps: (C + 1) x 2 / C + 1
        {-1, 2.0f, 17, 1.0f},    // no cylinder: a sphere
        {0, 0.1f, 18, 1.0f},     // a body too short for a ring: one ring on the equator
    };
    const std::vector<float> straight(200, 0.0f);
    for (const Case& c : cases) {
        const MeshDraft draft = MeshDraft::Capsula(1.0f, kColumns, 16, c.cylinder, c.length, straight);
        EXPECT_EQ(draft.name, MeshDraft::kCapsuleName);
        ASSERT_EQ(draft.vertices.size(), c.rings * (kColumns + 1)) << c.cylinder;
        EXPECT_EQ(draft.triangles.size(), (c.rings - 1) * kColumns * 6) << c.cylinder;
        const auto [low, high] = Heights(draft);
        EXPECT_NEAR(low, -1.0f, 1e-5f);
        EXPECT_NEAR(high, c.top, 1e-4f) << c.cylinder;
        for (const glm::vec3& v : draft.vertices) ASSERT_TRUE(std::isfinite(v.y));
        for (std::int32_t index : draft.triangles) ASSERT_LT(static_cast<std::size_t>(index), draft.vertices.size());
        for (std::size_t i = 0; i < draft.vertices.size(); ++i) {
            const float length = glm::length(draft.vertices[i]);
            if (length > 1e-5f) {
                EXPECT_NEAR(glm::distance(draft.normals[i], draft.vertices[i] / length), 0.0f, 1e-5f);
            }
        }
    }
    const MeshDraft draft = MeshDraft::Capsula(1.0f, kColumns, 16, 16, 2.0f, straight);
    EXPECT_EQ(draft.uv[kColumns].x, 1.0f);  // the seam's last column
    EXPECT_NEAR(draft.uv.back().y, (2.0f + 2.0f) * 0.25f * 33.0f / 32.0f, 1e-5f);
    EXPECT_NEAR(glm::distance(draft.vertices[20 * 17], draft.vertices[20 * 17 + kColumns]), 0.0f, 1e-5f);  // the seam closes
}

TEST(MeshDraft, ABentRingTiltsEveryRingAboveItAndMissingBendsStandStraight) {
    std::vector<float> bends(12, 0.0f);  // rings 9.. are the cylinder (V = 16, half = 8)
    for (std::size_t r = 10; r < bends.size(); ++r) bends[r] = 0.3f;
    const MeshDraft draft = MeshDraft::Capsula(1.0f, kColumns, 16, 16, 2.0f, bends);
    EXPECT_NEAR(RingCentre(draft, 9).z, 0.0f, 1e-5f);
    // Ring 10 leans by 0.3: its centre moved by one step along the bent axis.
    EXPECT_NEAR(RingCentre(draft, 10).z, -0.125f * std::sin(0.3f), 1e-5f);
    // Rings past the list are straight again, so the body goes on along y from ring 12.
    const glm::vec3 step = RingCentre(draft, 13) - RingCentre(draft, 12);
    EXPECT_NEAR(step.z, 0.0f, 1e-5f);
    EXPECT_NEAR(step.y, 0.125f, 1e-5f);
}

TEST(MeshDraft, PointsOnTheSpheroidAndTheMeshCarriesEverySet) {
    const glm::vec3 p = MeshDraft::PointOnSpheroid(2.0f, 3.0f, 90.0f, 0.0f);
    EXPECT_NEAR(glm::distance(p, glm::vec3(2, 0, 0)), 0.0f, 1e-5f);
    EXPECT_NEAR(MeshDraft::PointOnSpheroid(2.0f, 3.0f, 0.0f, 90.0f).y, 3.0f, 1e-5f);
    MeshDraft draft;
    draft.vertices = {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}};
    draft.triangles = {0, 2, 1, 0, 1, 7};  // the second triangle points past the vertices
    draft.uv2 = {{1, 1}, {1, 1}, {1, 1}};
    draft.tangents = {{1, 0, 0, 1}, {1, 0, 0, 1}, {1, 0, 0, 1}};
    const auto mesh = draft.ToMesh();
    EXPECT_EQ(mesh->Indices().size(), 3u);
    EXPECT_EQ(mesh->ExtraUv(2).size(), 3u);
    EXPECT_EQ(mesh->Tangents().size(), 3u);
    EXPECT_EQ(mesh->Vertices()[0].colour, glm::vec4(1.0f));
}

}  // namespace
}  // namespace vantrel::ProceduralBody
