/*
 * Fires all of a creature's discharge organs at one activation. Action lets each organ hurt what
 * it reaches, where this side decides hits, and then shows its sparks. The count in `shown` runs
 * through the whole loop, so CountCopies works with one total per activation and not one per
 * organ.
 */
#include "creature/parts/discharge_controller.h"

#include "creature/combat/specifications.h"
#include "creature/parts/discharge.h"
#include "creature/parts/passive_damage.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

void ElectricalDischargeController::InitialMultiplayerFunction() { SetUpKind({5, 6, 6}, float(recharge)); }

void ElectricalDischargeController::Action() {
    if (!spec) return;
    // In a match only the room server hurts; its clients show the sparks.
    const bool hits = !spec->multiplayer || spec->onRoomServer;
    // A creature of local scale 2 discharges over a radius of 3.3.
    const float radius = kRadius * spec->GetObject().transform.LocalScale().x;
    std::erase_if(razriads, [](const engine::Ref<Razriad>& organ) { return !organ; });
    std::int32_t shown = 0;
    for (auto& organ : razriads) {
        if (hits) organ->Damage(radius, results);
        if (!organ) continue;  // a hit may end a creature and its parts with it
        // An inactive organ has already had its hit test above; only its sparks are left out.
        if (!organ->activeNow) continue;
        const bool onlyView = organ->changeMaterial.status == ChastParameters::ChastStatus::OnlyViewOnClient;
        const std::int32_t copies = CountCopies(shown, maxCountActiveOnClient, razriads.size(), organ->Copies(), onlyView);
        if (copies > 0) ShowSparks(*organ, copies);
    }
}

void ElectricalDischargeController::ShowSparks(Razriad& organ, std::int32_t copies) {
    if (!part) return;
    engine::Object& centre = organ.damageCentre ? *organ.damageCentre : organ.GetObject();
    engine::Object& sparks = GetWorld().Instantiate(*part, &centre);
    sparks.transform.SetPosition(centre.transform.Position());
    sparks.transform.SetLocalScale(glm::vec3(kEffectScale));
    // One effect stands for several copies: 3 copies triple the emission rate of each particle
    // system in it. The rates are set before the effect is activated.
    for (auto& system : sparks.GetComponentsInChildren<engine::ParticleSystem>(true))
        system->simulation.settings.emissionRate *= float(copies);
    sparks.SetActive(true);
}

void ElectricalDischargeController::DamageControll() {
    std::vector<float*> damages;
    for (auto& organ : razriads)
        if (organ) damages.push_back(&organ->damage);
    // Passive parts join the same list, so one call weighs them together with the organs.
    if (spec)
        for (auto& passive : spec->passiveDamageActive)
            if (passive) damages.push_back(&passive->damage);
    CapDamage(maxDamage, damages);
}

}  // namespace vantrel
