#include "content/scenes/game_layers.h"

#include "engine/physics2d/physics2d_world.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

using namespace layers;

class GameLayers : public engine_test::RuntimeFixture {};

TEST_F(GameLayers, EachZoneHearsOnlyWhatItActsOn) {
    engine::Physics2DWorld physics(runtime);
    ApplyGameLayers(physics);
    const engine::LayerMatrix& matrix = physics.Layers();
    struct Pair {
        int a, b;
        bool touches;
    };
    const Pair cases[] = {
        {kCreature, kCreature, true},
        {kCreature, kCreaturePart, true},
        {kCreature, kGrass, true},
        {kTrunkFoodZone, kGrass, true},
        {kTrunkFoodZone, kMeat, true},
        {kTrunkFoodZone, kCreature, false},
        {kJawZone, kCreature, true},
        {kJawZone, kMeat, true},
        {kJawZone, kCreaturePart, false},
        {kBiteZone, kCreature, true},
        {kBiteZone, kGrass, true},
        {kJawZone, kBiteZone, false},
        {kVision, kCreature, true},
        {kVision, kMeat, true},
        {kVision, kVision, false},
        {kVision, kJawZone, false},
        {kUi, kCreature, false},
        {kWater, kDefault, false},
        {kTrunkFoodZone, kTrunkFoodZone, false},
    };
    for (const Pair& pair : cases) {
        EXPECT_EQ(matrix.Collides(pair.a, pair.b), pair.touches) << pair.a << " with " << pair.b;
        EXPECT_EQ(matrix.Collides(pair.b, pair.a), pair.touches) << pair.b << " with " << pair.a;
    }
}

}  // namespace
}  // namespace vantrel::content
