#include "content/scenes/game_layers.h"

#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/physics2d_world.h"

#include <algorithm>
#include <array>
#include <initializer_list>

namespace vantrel::content {
namespace {

using namespace layers;

/// A layer that touches only the layers listed with it.
struct OnlyTouches {
    int layer;
    std::initializer_list<int> others;
};

// The zones: each hears only what it acts on, and never another zone.
const std::array<OnlyTouches, 6> kZones{{
    {kTrunkFoodZone, {kGrass, kMeat}},
    {kJawZone, {kCreature, kGrass, kMeat}},
    {kBiteZone, {kCreature, kGrass, kMeat}},
    {kVision, {kCreature, kGrass, kMeat}},
    {kWater, {}},
    {kUi, {}},
}};

}  // namespace

void ApplyGameLayers(engine::Physics2DWorld& physics) {
    for (const OnlyTouches& zone : kZones) {
        for (int other = 0; other < engine::LayerMatrix::kLayerCount; ++other) {
            const bool listed = std::find(zone.others.begin(), zone.others.end(), other) != zone.others.end();
            physics.SetLayerCollision(zone.layer, other, listed);
        }
    }
}

}  // namespace vantrel::content
