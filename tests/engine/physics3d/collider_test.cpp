#include "engine/physics3d/collider.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

#include <array>

namespace engine_test {
namespace {

using engine::Collider;
using engine::Physics3D;
using engine::Ref;
namespace physics3d = engine::physics3d;

class ColliderTest : public RuntimeFixture {};

TEST_F(ColliderTest, CollidersAreFoundWhereTheirObjectIsAtTheMomentOfTheQuery) {
    auto& object = world().CreateObject("Box");
    auto& collider = object.AddComponent<Collider>(physics3d::BoxShape{});
    std::array<Ref<Collider>, 4> hits;
    EXPECT_EQ(Physics3D::OverlapBox(world(), {0, 0, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), physics3d::kAllLayers, hits), 1u);
    EXPECT_TRUE(hits[0] == Ref<Collider>(&collider));
    object.transform.SetPosition({5, 0, 0});  // moved in the same frame: seen at once
    EXPECT_EQ(Physics3D::OverlapBox(world(), {0, 0, 0}, {0.1f, 0.1f, 0.1f}, glm::quat(1, 0, 0, 0), physics3d::kAllLayers, hits), 0u);
    const auto hit = Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, physics3d::kAllLayers);
    ASSERT_TRUE(hit);
    EXPECT_FLOAT_EQ(hit->distance, 4.5f);
    object.SetLayer(9);
    EXPECT_FALSE(Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, 1u << 8));
    collider.SetEnabled(false);
    EXPECT_EQ(Physics3D::RunningCount(world()), 0u);
    EXPECT_FALSE(Physics3D::Raycast(world(), {0, 0, 0}, {1, 0, 0}, 10, physics3d::kAllLayers));
    collider.SetEnabled(true);
    world().DestroyImmediate(object);
    EXPECT_EQ(Physics3D::RunningCount(world()), 0u);
}

TEST_F(ColliderTest, AnInstantiatedCopyRegistersByItself) {
    auto& original = world().CreateObject("Ball");
    original.AddComponent<Collider>(physics3d::SphereShape{{0, 0, 0}, 1});
    auto& copy = world().Instantiate(original);
    copy.transform.SetPosition({0, 10, 0});
    EXPECT_EQ(Physics3D::RunningCount(world()), 2u);
    const auto hits = Physics3D::RaycastAll(world(), {0, -5, 0}, {0, 1, 0}, 100, physics3d::kAllLayers);
    ASSERT_EQ(hits.size(), 2u);
    EXPECT_TRUE(hits[1].collider == copy.GetComponent<Collider>());
}

}  // namespace
}  // namespace engine_test
