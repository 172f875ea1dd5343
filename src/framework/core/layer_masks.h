#pragma once
/// LayerMasks: the physics layer masks for ray casts, overlap tests and camera culling, built
/// once from the layer numbers through the project's layer names (a layer without a name adds
/// no bit). Layers: 0 default, 4 water, 5 UI, 8 creature, 9 creature part, 10 grass (plant
/// food), 11 meat; body-part zones use 12 (trunk food), 13 (jaws), 14 (omnivore jaws and biting
/// trunks) and 16 (vision). Bit n of a mask stands for layer n.

#include <cstdint>
#include <initializer_list>
#include <string_view>

namespace MyFramework {

class LayerMasks {
public:
    static constexpr int kDefault = 0;
    static constexpr int kWater = 4;
    static constexpr int kUI = 5;
    static constexpr int kCreature = 8;
    static constexpr int kPartCreature = 9;
    static constexpr int kGrass = 10;
    static constexpr int kMeat = 11;
    static constexpr int kTrunkFoodZone = 12;
    static constexpr int kJawZone = 13;
    static constexpr int kBiteZone = 14;
    static constexpr int kVision = 16;

    /// The project's name of a layer; empty for a layer without one.
    static std::string_view LayerName(int layer);
    /// The mask of the named layers among `layers`.
    static std::uint32_t GetMyMask(std::initializer_list<int> layers);

    static const std::uint32_t Creature;
    static const std::uint32_t PartCreature;
    static const std::uint32_t Grass;
    static const std::uint32_t Water;
    static const std::uint32_t UI;
    static const std::uint32_t CreatureAndMeat;
    static const std::uint32_t CreatureAndFood;
    static const std::uint32_t CreatureAndPart;
    static const std::uint32_t Default;
    static const std::uint32_t DefaultAndUI;
    static const std::uint32_t All;
};

}  // namespace MyFramework
