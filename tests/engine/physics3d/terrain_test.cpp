#include "engine/physics3d/terrain.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

namespace engine_test {
namespace {

class TerrainTest : public RuntimeFixture {};

TEST_F(TerrainTest, HeightsAreSampledBilinearlyFromTheCornerAndHeldAtTheEdge) {
    auto& object = world().CreateObject("Ground");
    object.transform.SetPosition({10, 1, 20});
    auto& terrain = object.AddComponent<engine::Terrain>();
    terrain.Resize(3);
    terrain.heightmapScale = {2, 0.5f, 2};
    terrain.HeightAt(0, 1) = 4;  // row 0 (z = 20), column 1 (x = 12)
    terrain.HeightAt(1, 1) = 8;
    EXPECT_EQ(terrain.Size(), glm::vec3(4, 0.5f, 4));
    struct Case {
        glm::vec3 at;
        float height;
    };
    const Case cases[] = {
        {{10, 0, 20}, 1.0f},   // the corner: the object's height
        {{12, 0, 20}, 3.0f},   // a sample: 1 + 4 x 0.5
        {{11, 0, 20}, 2.0f},   // half way along x
        {{12, 0, 21}, 4.0f},   // half way along z: 1 + 6 x 0.5
        {{11, 0, 21}, 2.5f},   // both
        {{12, 99, 22}, 5.0f},  // y of the question does not count
        {{-50, 0, 20}, 1.0f},  // beyond the edge: the edge's value
        {{12, 0, 90}, 1.0f},
    };
    for (const Case& c : cases) EXPECT_FLOAT_EQ(terrain.SampleHeight(c.at), c.height) << c.at.x << ", " << c.at.z;
}

TEST_F(TerrainTest, AMapWithoutSamplesReadsAsTheObjectsHeightAndItsColliderStaysOut) {
    auto& object = world().CreateObject("Ground");
    object.transform.SetPosition({0, 3, 0});
    auto& terrain = object.AddComponent<engine::Terrain>();
    EXPECT_FLOAT_EQ(terrain.SampleHeight({1, 0, 1}), 3.0f);
    auto& collider = object.AddComponent<engine::TerrainCollider>();  // no simulation, no map
    EXPECT_FALSE(collider.Simulated());
}

}  // namespace
}  // namespace engine_test
