#include "content/scenes/game_layers.h"

#include "engine/physics2d/layer_matrix.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/core/layer_masks.h"

#include <algorithm>
#include <array>
#include <vector>

namespace vantrel::content {
namespace {

using L = MyFramework::LayerMasks;

/// A layer that touches only the layers listed with it.
struct OnlyTouches {
    int layer;
    std::vector<int> others;
};

// The zones: each hears only what it acts on, and never another zone.
const std::array<OnlyTouches, 6>& Zones() {
    static const std::array<OnlyTouches, 6> zones{{
        {L::kTrunkFoodZone, {L::kGrass, L::kMeat}},
        {L::kJawZone, {L::kCreature, L::kPartCreature, L::kMeat}},  // jaws take no grass
        {L::kBiteZone, {L::kCreature, L::kPartCreature, L::kGrass, L::kMeat}},
        {L::kVision, {L::kCreature, L::kGrass, L::kMeat}},
        {L::kWater, {}},
        {L::kUI, {}},
    }};
    return zones;
}

}  // namespace

void ApplyGameLayers(engine::Physics2DWorld& physics) {
    for (const OnlyTouches& zone : Zones()) {
        for (int other = 0; other < engine::LayerMatrix::kLayerCount; ++other) {
            const bool listed = std::find(zone.others.begin(), zone.others.end(), other) != zone.others.end();
            physics.SetLayerCollision(zone.layer, other, listed);
        }
    }
}

}  // namespace vantrel::content
