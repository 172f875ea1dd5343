/*
 * Tests the collision world directly, without scene objects, by adding shapes with a matrix and
 * asking for box overlaps and ray hits. Expected values come from simple geometry or, for a large
 * mesh, from a plain loop over its triangles that serves as the reference. Further tests change
 * transforms, shapes and switches between queries and expect the next answer to reflect them.
 * Colliders are addressed by ids that go stale on removal.
 */
#include "engine/physics3d/collision_world.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

namespace engine::physics3d {
namespace {

glm::mat4 At(glm::vec3 position, float degreesAboutZ = 0, glm::vec3 scale = {1, 1, 1}) {
    Pose pose;
    pose.position = position;
    pose.rotation = glm::angleAxis(glm::radians(degreesAboutZ), glm::vec3(0, 0, 1));
    pose.scale = scale;
    return pose.Matrix();
}

// A 10 by 10 square at y = 0 made of two triangles sharing the diagonal from vertex 0 to 2. Their
// winding gives a normal pointing down, which matters for the ray test.
MeshShape Floor() {
    MeshShape mesh;
    mesh.vertices = {{-5, 0, -5}, {5, 0, -5}, {5, 0, 5}, {-5, 0, 5}};
    mesh.indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

TEST(CollisionWorld, BoxOverlapSeesRotatedBoxesSpheresAndMeshes) {
    CollisionWorld world;
    // A unit box turned 45 degrees reaches 0.707 along x; an unturned one only 0.5.
    const ColliderId turned = world.Add({BoxShape{}, At({0, 0, 0}, 45)});
    // Scale 2 turns the radius of 0.5 into 1, so the sphere reaches x = 4. The cases below probe
    // on either side of that: 4.05 - 0.1 = 3.95 touches, 4.3 - 0.1 = 4.2 does not.
    const ColliderId sphere = world.Add({SphereShape{{0, 0, 0}, 0.5f}, At({3, 0, 0}, 0, {2, 2, 2})});
    const ColliderId floor = world.Add({Floor(), At({0, -3, 0})});
    std::array<ColliderId, 8> hits{};
    struct Case {
        glm::vec3 center;
        glm::vec3 half;
        std::vector<ColliderId> expected;
    };
    // The second box lies inside the turned box's axis-aligned bounds (0.57 is less than 0.707)
    // but beyond its slanted face: its nearest corner has x + y = 1.14, and the face is at 0.707.
    // Comparing bounds alone would wrongly report it.
    for (const Case& c : {Case{{0.8f, 0, 0}, {0.15f, 0.05f, 0.05f}, {turned}}, Case{{0.62f, 0.62f, 0}, {0.05f, 0.05f, 0.05f}, {}},
                          Case{{4.05f, 0, 0}, {0.1f, 0.1f, 0.1f}, {sphere}}, Case{{4.3f, 0, 0}, {0.1f, 0.1f, 0.1f}, {}},
                          Case{{1, -3, 1}, {0.1f, 0.1f, 0.1f}, {floor}}, Case{{1, -2.8f, 1}, {0.1f, 0.1f, 0.1f}, {}}}) {
        // Only the first count entries are compared, since the buffer is shared by the cases and
        // may still hold ids from an earlier one.
        const std::size_t count = world.OverlapBox(c.center, c.half, kAllLayers, hits);
        EXPECT_EQ(std::vector<ColliderId>(hits.begin(), hits.begin() + static_cast<long>(count)), c.expected)
            << c.center.x << " " << c.center.y;
    }
    // A query box turned like the rotated one reaches its face only along its own long axis.
    EXPECT_EQ(world.OverlapBox({0.62f, 0.62f, 0}, {0.4f, 0.05f, 0.05f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)),
                               kAllLayers, hits),
              1u);
    // The centre is 0.877 out along the diagonal, and the turned box's face is at 0.5. A
    // half-length of 0.4 that way reaches 0.477 and touches; here the long side runs across, so
    // the box gets no nearer than 0.827.
    EXPECT_EQ(world.OverlapBox({0.62f, 0.62f, 0}, {0.05f, 0.4f, 0.05f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)),
                               kAllLayers, hits),
              0u);
}

TEST(CollisionWorld, QueriesSeeChangesAtOnceAndRespectSwitchesLayersAndTheBuffer) {
    CollisionWorld world;
    std::array<ColliderId, 2> hits{};
    const ColliderId a = world.Add({BoxShape{}, At({0, 0, 0})});
    EXPECT_EQ(world.OverlapBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, kAllLayers, hits), 1u);
    world.SetTransform(a, At({10, 0, 0}));
    EXPECT_EQ(world.OverlapBox({0, 0, 0}, {0.1f, 0.1f, 0.1f}, kAllLayers, hits), 0u);
    world.SetEnabled(a, false);
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, kAllLayers, hits), 0u);
    ColliderDesc layered{BoxShape{}, At({10, 0, 0})};
    layered.layer = 9;
    world.Add(layered);
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, 1u << 8, hits), 0u);
    // Collider a sits at the same place but is still switched off, so only the layered one is
    // counted.
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, 1u << 9, hits), 1u);
    for (int i = 0; i < 5; ++i) world.Add({BoxShape{}, At({10, 0, 0})});
    // Six enabled colliders match, but the returned count stops at the two that fit.
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, kAllLayers, hits), 2u);  // the buffer's size
    world.Remove(a);
    EXPECT_FALSE(world.Contains(a));
    const ColliderId reused = world.Add({BoxShape{}, At({0, 0, 0})});
    // The freed slot is used again, so the index alone does not identify a collider. The whole id
    // has to be compared.
    EXPECT_EQ(reused.index, a.index);
    EXPECT_FALSE(reused == a);  // the old handle stays stale
    EXPECT_THROW(world.SetEnabled(a, true), std::out_of_range);
}

TEST(CollisionWorld, RaysReportTheFirstHitWithItsNormalOrAllByDistance) {
    CollisionWorld world;
    const ColliderId box = world.Add({BoxShape{}, At({5, 0, 0}, 0, {2, 2, 2})});
    const ColliderId sphere = world.Add({SphereShape{{0, 0, 0}, 1}, At({9, 0, 0})});
    const ColliderId floor = world.Add({Floor(), At({0, -3, 0})});
    const auto first = world.Raycast({0, 0, 0}, {2, 0, 0}, 100, kAllLayers);
    ASSERT_TRUE(first);
    EXPECT_EQ(first->collider, box);
    // The direction has length 2, yet the distance is in world units: the box has half-size 1
    // after scaling, and its face is at 5 - 1 = 4.
    EXPECT_FLOAT_EQ(first->distance, 4);
    EXPECT_EQ(first->normal, glm::vec3(-1, 0, 0));
    const auto all = world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, sphere);
    EXPECT_FLOAT_EQ(all[1].distance, 8);
    // The limit of 3.9 ends just short of the face at 4.
    EXPECT_TRUE(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 3.9f, kAllLayers).empty());
    const auto down = world.Raycast({1, 0, 1}, {0, -1, 0}, 100, kAllLayers);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, floor);
    EXPECT_FLOAT_EQ(down->distance, 3);
    // The floor's winding points down, so an upward normal shows that the result is turned to face
    // the ray.
    EXPECT_EQ(down->normal, glm::vec3(0, 1, 0));
    EXPECT_FALSE(world.Raycast({5, 0, 0}, {0, 1, 0}, 0.5f, kAllLayers));  // from inside the box: no hit
}

/// A closed sphere of radius 1 around the origin, `bands` rings of 2 x `bands` quads.
MeshShape Ball(int bands) {
    MeshShape mesh;
    const float pi = 3.14159265f;
    // Each of the bands + 1 rows has 2 x bands vertices. At the poles a whole row falls together
    // in one point, so one triangle of each quad there has practically no area.
    for (int i = 0; i <= bands; ++i) {
        const float polar = pi * float(i) / float(bands);
        for (int j = 0; j < 2 * bands; ++j) {
            const float around = pi * float(j) / float(bands);
            mesh.vertices.push_back({std::sin(polar) * std::cos(around), std::cos(polar), std::sin(polar) * std::sin(around)});
        }
    }
    // The remainder wraps the column after the last back to column 0, which closes the seam
    // without doubling vertices.
    const auto at = [&](int i, int j) { return std::uint32_t(i * 2 * bands + (j % (2 * bands))); };
    for (int i = 0; i < bands; ++i)
        for (int j = 0; j < 2 * bands; ++j)
            mesh.indices.insert(mesh.indices.end(),
                                {at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j), at(i + 1, j + 1), at(i, j + 1)});
    return mesh;
}

/// The nearest hit of a ray on every triangle, one by one in world space: what the tree must find.
std::optional<std::pair<float, glm::vec3>> EveryTriangle(const MeshShape& mesh, const glm::mat4& m, glm::vec3 origin,
                                                         glm::vec3 direction) {
    std::optional<std::pair<float, glm::vec3>> nearest;
    for (std::size_t t = 0; t + 2 < mesh.indices.size(); t += 3) {
        glm::vec3 p[3];
        // Corners are moved into world space before the test, so the distance needs no conversion
        // under uneven scale.
        for (int k = 0; k < 3; ++k) p[k] = glm::vec3(m * glm::vec4(mesh.vertices[mesh.indices[t + std::size_t(k)]], 1));
        const glm::vec3 e1 = p[1] - p[0], e2 = p[2] - p[0], q = glm::cross(direction, e2);
        // Möller-Trumbore intersection: solves for the distance and the weights u and v of two
        // corners together, without building the plane first.
        const float det = glm::dot(e1, q);
        // A determinant near zero means the ray runs parallel to the triangle or the triangle has
        // no area, as at the ball's poles. Skipping it avoids dividing by zero.
        if (std::fabs(det) < 1e-12f) continue;
        const glm::vec3 s = origin - p[0];
        const float u = glm::dot(s, q) / det, v = glm::dot(direction, glm::cross(s, e1)) / det;
        const float distance = glm::dot(e2, glm::cross(s, e1)) / det;
        if (u < 0 || v < 0 || u + v > 1 || distance < 0) continue;
        if (!nearest || distance < nearest->first) nearest = {{distance, glm::normalize(glm::cross(e1, e2))}};
    }
    return nearest;
}

TEST(CollisionWorld, AMeshOfThousandsOfTrianglesAnswersRaysAsEveryTriangleWould) {
    CollisionWorld world;
    const MeshShape ball = Ball(32);  // 4096 triangles
    Pose pose;
    pose.position = {2, -1, 4};
    pose.rotation = glm::angleAxis(0.7f, glm::normalize(glm::vec3(1, 2, 0.5f)));
    pose.scale = {1.5f, 0.6f, 2.2f};  // squashed: normals must go through the inverse transpose
    const glm::mat4 m = pose.Matrix();
    world.Add({ball, m});
    // A fixed seed repeats the same rays from run to run, so a reported ray number can be looked
    // up again.
    std::mt19937 random(7);
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    int hits = 0;
    for (int i = 0; i < 300; ++i) {
        // Some origins fall inside the ball, so hits on the inner side of the surface are covered
        // too.
        const glm::vec3 origin = glm::vec3(2, -1, 4) + glm::vec3(spread(random), spread(random), spread(random)) * 6.0f;
        const glm::vec3 target = glm::vec3(2, -1, 4) + glm::vec3(spread(random), spread(random), spread(random)) * 1.5f;
        const glm::vec3 direction = glm::normalize(target - origin);
        const auto expected = EveryTriangle(ball, m, origin, direction);
        const auto hit = world.Raycast(origin, direction, 100, kAllLayers);
        ASSERT_EQ(hit.has_value(), expected.has_value()) << "ray " << i;
        if (!hit) continue;
        ++hits;
        EXPECT_NEAR(hit->distance, expected->first, 1e-3f) << "ray " << i;
        // The reference normal follows the winding and may point either way, so only the line is
        // compared here. The check below settles the sign.
        EXPECT_GT(std::fabs(glm::dot(hit->normal, expected->second)), 0.999f) << "ray " << i;
        EXPECT_LT(glm::dot(hit->normal, direction), 0.0f) << "the normal faces the ray";
    }
    // Guards against a run in which nearly all rays miss and the comparisons above prove little.
    EXPECT_GT(hits, 150);
    // A box in the hollow middle touches no triangle; one across the surface does.
    std::array<ColliderId, 2> found{};
    // The surface comes no nearer the centre than about 0.6, the smallest scale, while the box's
    // corners reach only 0.35.
    EXPECT_EQ(world.OverlapBox({2, -1, 4}, {0.2f, 0.2f, 0.2f}, kAllLayers, found), 0u);
    const glm::vec3 onSurface(m * glm::vec4(0, 1, 0, 1));
    EXPECT_EQ(world.OverlapBox(onSurface, {0.05f, 0.05f, 0.05f}, kAllLayers, found), 1u);
}

TEST(CollisionWorld, AMeshShapeSetAgainIsSeenAtOnceAndAFlattenedOneStaysSafe) {
    CollisionWorld world;
    const ColliderId id = world.Add({Ball(8), At({0, 0, 0})});
    // Starting at y = 5, the ray meets the top near y = 1. It is set slightly off the axis to
    // avoid the pole vertex, and the tolerance allows for flat facets lying just under the true
    // sphere.
    EXPECT_NEAR(world.Raycast({0.05f, 5, 0.03f}, {0, -1, 0}, 10, kAllLayers)->distance, 4.0f, 0.02f);
    MeshShape bigger = Ball(8);
    for (auto& v : bigger.vertices) v *= 2.0f;
    world.SetShape(id, bigger);
    EXPECT_NEAR(world.Raycast({0.05f, 5, 0.03f}, {0, -1, 0}, 10, kAllLayers)->distance, 3.0f, 0.04f);
    // A zero scale leaves the matrix without an inverse. The next check asks only that the query
    // does not throw, not whether it hits.
    world.SetTransform(id, At({0, 0, 0}, 0, {1, 0, 1}));  // no height at all
    EXPECT_NO_THROW(world.Raycast({0, 5, 0}, {0, -1, 0}, 10, kAllLayers));
    MeshShape broken = Ball(4);
    // Ball(4) has 5 x 8 = 40 vertices, so 9999 is out of range. Three indices are added to make
    // one full triangle.
    broken.indices.push_back(9999);  // a dangling triangle is left out
    broken.indices.push_back(0);
    broken.indices.push_back(1);
    world.SetShape(id, broken);
    world.SetTransform(id, At({0, 0, 0}));
    // Height is restored first, so this hit shows that the mesh's valid triangles still work
    // beside the dropped one.
    EXPECT_TRUE(world.Raycast({0.05f, 5, 0.03f}, {0, -1, 0}, 10, kAllLayers));
}

}  // namespace
}  // namespace engine::physics3d
