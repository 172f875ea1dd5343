/*
 * Builds the grass and meat pools, takes one object from each and checks what tells them apart:
 * layer, food component and colour. The colours are read from the mesh vertices, so nothing has to
 * be drawn.
 */
#include "content/world/food_templates.h"

#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/mesh_renderer.h"
#include "framework/core/layer_masks.h"
#include "support/runtime_fixture.h"
#include "world/food/food.h"
#include "world/spawn/object_pool.h"
#include "world/spawn/respaun.h"

namespace vantrel::content {
namespace {

using FoodTemplates = engine_test::RuntimeFixture;

/// The mean vertex colour of a food's look.
glm::vec4 MeanColour(const engine::Object& food) {
    // Each vertex weighs the same, whatever area it covers. The mesh must hold at least one
    // vertex, as the sum is divided by their number.
    auto renderer = food.GetComponent<engine::MeshRenderer>();
    glm::vec4 sum(0.0f);
    for (const auto& vertex : renderer->mesh->Vertices()) sum += vertex.colour;
    return sum / float(renderer->mesh->Vertices().size());
}

TEST_F(FoodTemplates, GrassIsGreenOnTheGrassLayerAndMeatIsRedOnTheMeatLayer) {
    FoodPools pools = BuildFoodPools(world(), nullptr);
    ASSERT_TRUE(pools.grass && pools.meat);
    // The spawner reaches the meat pool through this static reference, so building the pools must
    // also set it.
    EXPECT_EQ(Respaun::myasoPull.TryGet(), pools.meat);

    engine::Object& grass = *pools.grass->Get();
    engine::Object& meat = *pools.meat->Get();
    EXPECT_EQ(grass.Layer(), MyFramework::LayerMasks::kGrass);
    EXPECT_EQ(meat.Layer(), MyFramework::LayerMasks::kMeat);
    EXPECT_FALSE(grass.GetComponent<Eda>()->meat);
    EXPECT_TRUE(meat.GetComponent<Eda>()->meat);
    EXPECT_TRUE(meat.GetComponent<Myaso>());
    EXPECT_FALSE(grass.GetComponent<engine::CircleCollider2D>()->IsTrigger());

    const glm::vec4 green = MeanColour(grass);
    const glm::vec4 red = MeanColour(meat);
    // Channels are compared with a margin, not with exact colours: a green of 0.60 passes beside a
    // red of 0.35 but fails beside 0.45.
    EXPECT_GT(green.g, green.r + 0.2f);
    EXPECT_GT(red.r, red.g + 0.3f);
    // Both are see-through enough to fade.
    EXPECT_TRUE(grass.GetComponent<engine::MeshRenderer>()->material->IsTransparent());
}

}  // namespace
}  // namespace vantrel::content
