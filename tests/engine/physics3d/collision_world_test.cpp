#include "engine/physics3d/collision_world.h"

#include <gtest/gtest.h>

#include <array>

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
    const ColliderId sphere = world.Add({SphereShape{{0, 0, 0}, 0.5f}, At({3, 0, 0}, 0, {2, 2, 2})});
    const ColliderId floor = world.Add({Floor(), At({0, -3, 0})});
    std::array<ColliderId, 8> hits{};
    struct Case {
        glm::vec3 center;
        glm::vec3 half;
        std::vector<ColliderId> expected;
    };
    for (const Case& c : {Case{{0.8f, 0, 0}, {0.15f, 0.05f, 0.05f}, {turned}}, Case{{0.62f, 0.62f, 0}, {0.05f, 0.05f, 0.05f}, {}},
                          Case{{4.05f, 0, 0}, {0.1f, 0.1f, 0.1f}, {sphere}}, Case{{4.3f, 0, 0}, {0.1f, 0.1f, 0.1f}, {}},
                          Case{{1, -3, 1}, {0.1f, 0.1f, 0.1f}, {floor}}, Case{{1, -2.8f, 1}, {0.1f, 0.1f, 0.1f}, {}}}) {
        const std::size_t count = world.OverlapBox(c.center, c.half, kAllLayers, hits);
        EXPECT_EQ(std::vector<ColliderId>(hits.begin(), hits.begin() + static_cast<long>(count)), c.expected)
            << c.center.x << " " << c.center.y;
    }
    // A query box turned like the rotated one reaches its face only along its own long axis.
    EXPECT_EQ(world.OverlapBox({0.62f, 0.62f, 0}, {0.4f, 0.05f, 0.05f}, glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 0, 1)),
                               kAllLayers, hits),
              1u);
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
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, 1u << 9, hits), 1u);
    for (int i = 0; i < 5; ++i) world.Add({BoxShape{}, At({10, 0, 0})});
    EXPECT_EQ(world.OverlapBox({10, 0, 0}, {0.1f, 0.1f, 0.1f}, kAllLayers, hits), 2u);  // the buffer's size
    world.Remove(a);
    EXPECT_FALSE(world.Contains(a));
    const ColliderId reused = world.Add({BoxShape{}, At({0, 0, 0})});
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
    EXPECT_FLOAT_EQ(first->distance, 4);
    EXPECT_EQ(first->normal, glm::vec3(-1, 0, 0));
    const auto all = world.RaycastAll({0, 0, 0}, {1, 0, 0}, 100, kAllLayers);
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, sphere);
    EXPECT_FLOAT_EQ(all[1].distance, 8);
    EXPECT_TRUE(world.RaycastAll({0, 0, 0}, {1, 0, 0}, 3.9f, kAllLayers).empty());
    const auto down = world.Raycast({1, 0, 1}, {0, -1, 0}, 100, kAllLayers);
    ASSERT_TRUE(down);
    EXPECT_EQ(down->collider, floor);
    EXPECT_FLOAT_EQ(down->distance, 3);
    EXPECT_EQ(down->normal, glm::vec3(0, 1, 0));
    EXPECT_FALSE(world.Raycast({5, 0, 0}, {0, 1, 0}, 0.5f, kAllLayers));  // from inside the box: no hit
}

}  // namespace
}  // namespace engine::physics3d
