/*
 * Fills a physics world's collision matrix through ApplyGameLayers and checks, pair by pair, which
 * layers may touch. Each table row names two layers and the expected answer, and is asked in both
 * orders, so a rule set on one side of the matrix alone would fail. No bodies are created and no
 * step is simulated; the matrix alone is read.
 */
#include "content/scenes/game_layers.h"

#include "engine/physics2d/physics2d_world.h"
#include "framework/core/layer_masks.h"
#include "support/runtime_fixture.h"

namespace vantrel::content {
namespace {

constexpr int kDefault = MyFramework::LayerMasks::kDefault, kWater = MyFramework::LayerMasks::kWater,
              kUi = MyFramework::LayerMasks::kUI;
constexpr int kCreature = MyFramework::LayerMasks::kCreature, kCreaturePart = MyFramework::LayerMasks::kPartCreature;
constexpr int kGrass = MyFramework::LayerMasks::kGrass, kMeat = MyFramework::LayerMasks::kMeat;
constexpr int kTrunkFoodZone = MyFramework::LayerMasks::kTrunkFoodZone, kJawZone = MyFramework::LayerMasks::kJawZone;
constexpr int kBiteZone = MyFramework::LayerMasks::kBiteZone, kVision = MyFramework::LayerMasks::kVision;

class GameLayers : public engine_test::RuntimeFixture {};

TEST_F(GameLayers, EachZoneHearsOnlyWhatItActsOn) {
    engine::Physics2DWorld physics(runtime);
    ApplyGameLayers(physics);
    const engine::LayerMatrix& matrix = physics.Layers();
    struct Pair {
        int a, b;
        bool touches;
    };
    // The refusals matter as much as the contacts: the trunk zone meets grass and meat but not
    // creatures, while the jaw zone meets creatures, their parts and meat but not grass. A pair
    // that is not listed is not checked, so a changed rule needs its own row here.
    const Pair cases[] = {
        {kCreature, kCreature, true},     {kCreature, kCreaturePart, true},
        {kCreature, kGrass, true},        {kTrunkFoodZone, kGrass, true},
        {kTrunkFoodZone, kMeat, true},    {kTrunkFoodZone, kCreature, false},
        {kJawZone, kCreature, true},      {kJawZone, kMeat, true},
        {kJawZone, kCreaturePart, true},  {kJawZone, kGrass, false},
        {kBiteZone, kCreaturePart, true}, {kVision, kCreaturePart, false},
        {kBiteZone, kCreature, true},     {kBiteZone, kGrass, true},
        {kJawZone, kBiteZone, false},     {kVision, kCreature, true},
        {kVision, kMeat, true},           {kVision, kVision, false},
        {kVision, kJawZone, false},       {kUi, kCreature, false},
        {kWater, kDefault, false},        {kTrunkFoodZone, kTrunkFoodZone, false},
    };
    for (const Pair& pair : cases) {
        EXPECT_EQ(matrix.Collides(pair.a, pair.b), pair.touches) << pair.a << " with " << pair.b;
        EXPECT_EQ(matrix.Collides(pair.b, pair.a), pair.touches) << pair.b << " with " << pair.a;
    }
}

}  // namespace
}  // namespace vantrel::content
