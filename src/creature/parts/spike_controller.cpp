#include "creature/parts/spike_controller.h"

#include "creature/combat/specifications.h"
#include "creature/parts/spike.h"

namespace vantrel {

void ShipController::InitialMultiplayerFunction() { SetUpKind({7, 8, 3}, float(recharge)); }

void ShipController::Action() {
    // In a match only the room server's spikes hit; its clients show the strike.
    const bool hits = !spec || !spec->multiplayer || spec->onRoomServer;
    for (auto& ship : ships)
        if (ship) ship->Strike(hits);
}

void ShipController::DamageControll() {
    std::vector<float*> damages;
    for (auto& ship : ships)
        if (ship) damages.push_back(&ship->damage);
    CapDamage(maxDamage, damages);
}

}  // namespace vantrel
