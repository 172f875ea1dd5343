#include "creature/parts/spike_controller.h"

#include "creature/combat/specifications.h"
#include "creature/parts/spike.h"

namespace vantrel {

void ShipController::InitialMultiplayerFunction() { SetUpKind({7, 8, 3}, float(recharge)); }

void ShipController::Action() {
    const bool match = spec && spec->multiplayer;
    for (auto& ship : ships)
        if (ship) ship->Strike(!match);
}

void ShipController::DamageControll() {
    std::vector<float*> damages;
    for (auto& ship : ships)
        if (ship) damages.push_back(&ship->damage);
    CapDamage(maxDamage, damages);
}

}  // namespace vantrel
