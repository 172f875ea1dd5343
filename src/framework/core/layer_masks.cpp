/*
 * Turns layer numbers into 32-bit masks by way of a name table built at compile time. GetMyMask
 * asks LayerName about each number and sets a bit only for a named one; the mask constants at the
 * end are made with it.
 */
#include "framework/core/layer_masks.h"

#include <array>

namespace MyFramework {
namespace {

// The project's layer settings: the names of the 32 physics layers.
constexpr std::array<std::string_view, 32> kLayerNames = [] {
    std::array<std::string_view, 32> names{};
    names[LayerMasks::kDefault] = "Default";
    names[LayerMasks::kWater] = "Water";
    names[LayerMasks::kUI] = "UI";
    names[LayerMasks::kCreature] = "Creature";
    names[LayerMasks::kPartCreature] = "PartCreature";
    names[LayerMasks::kGrass] = "Grass";
    names[LayerMasks::kMeat] = "Meat";
    names[LayerMasks::kTrunkFoodZone] = "TrunkFood";
    names[LayerMasks::kJawZone] = "JawZone";
    names[LayerMasks::kBiteZone] = "BiteZone";
    names[LayerMasks::kVision] = "Vision";
    return names;
}();

}  // namespace

std::string_view LayerMasks::LayerName(int layer) {
    // Refuses numbers outside 0 to 31, which also keeps the shift in GetMyMask below the width of
    // the mask.
    if (layer < 0 || layer >= static_cast<int>(kLayerNames.size())) return {};
    return kLayerNames[static_cast<std::size_t>(layer)];
}

std::uint32_t LayerMasks::GetMyMask(std::initializer_list<int> layers) {
    std::uint32_t mask = 0;
    for (int layer : layers) {
        // A repeated layer sets the same bit again and changes nothing; layers 8 and 11 give 256 +
        // 2048 = 2304.
        if (!LayerName(layer).empty()) mask |= 1u << layer;
    }
    return mask;
}

// The constexpr name table is ready before these initializers run, but static initializers in
// other source files cannot count on the masks being set.
const std::uint32_t LayerMasks::Creature = GetMyMask({kCreature});
const std::uint32_t LayerMasks::PartCreature = GetMyMask({kPartCreature});
const std::uint32_t LayerMasks::Grass = GetMyMask({kGrass});
const std::uint32_t LayerMasks::Water = GetMyMask({kWater});
const std::uint32_t LayerMasks::UI = GetMyMask({kUI});
const std::uint32_t LayerMasks::CreatureAndMeat = GetMyMask({kCreature, kMeat});
const std::uint32_t LayerMasks::CreatureAndFood = GetMyMask({kCreature, kGrass, kMeat});
const std::uint32_t LayerMasks::CreatureAndPart = GetMyMask({kCreature, kPartCreature});
const std::uint32_t LayerMasks::Default = GetMyMask({kDefault, kCreature, kPartCreature, kGrass, kMeat});
const std::uint32_t LayerMasks::DefaultAndUI = GetMyMask({kDefault, kCreature, kPartCreature, kGrass, kMeat, kUI});
// Leaves out the body-part zones 12, 13, 14 and 16: 3841 from Default, plus 32 and 16, makes 3889.
const std::uint32_t LayerMasks::All = GetMyMask({kDefault, kCreature, kPartCreature, kGrass, kMeat, kUI, kWater});

}  // namespace MyFramework
