#pragma once
/// ShipController ("spike controller"): the creature's switch for its spikes. One activation
/// makes every spike strike once; each creature a spike touches during the strike is hit once.
/// Main thread only.

#include "creature/parts/ability_controller.h"

#include <cstdint>
#include <vector>

namespace vantrel {

class Ship;

class ShipController : public AbilityController {
public:
    /// Reload seconds.
    static inline std::int32_t recharge = 6;
    /// The most damage all spikes of a networked creature do together.
    static inline float maxDamage = 5e8f;

    std::vector<engine::Ref<Ship>> ships;

    void DamageControll() override;
    const char* KindName() const override { return "spike"; }

protected:
    void Action() override;
    void InitialMultiplayerFunction() override;
    std::uint8_t ServerOrder() const override { return 8; }
};

}  // namespace vantrel
