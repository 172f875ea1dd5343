/*
 * Damages the creatures listed in `mobs`, and uses the component's enabled state as the switch for
 * the per-frame work. The trigger's contacts fill and empty the list, the first entry enables the
 * component, and an empty list disables it. Both enabling and disabling clear the list, so the
 * order of switching and adding matters. Visibility and `Off` act on the solid circle and on the
 * same switch.
 */
#include "creature/parts/passive_damage.h"

#include "creature/combat/remove_dead_creatures.h"
#include "creature/combat/specifications.h"
#include "creature/materials/creature_animation_particles.h"
#include "engine/physics2d/circle_collider2d.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "framework/scenes/scenes.h"

namespace vantrel {

void PassiveDamage::Initial() {
    Specifications* owner = parentSpecification.TryGet();
    if (!particle && owner) {
        const bool capped = owner->multiplayer && !owner->multiplayerBot;
        // With a limit of 2, a player's third organ is neither registered nor given an effect.
        // Bots and creatures outside a match have no limit.
        if (!capped || std::int32_t(owner->passiveDamageActive.size()) < maxCountActiveOnClient) {
            owner->passiveDamageActive.emplace_back(this);
            SetParticle(Copies());
        }
    }
    if (trigger && MyFramework::Scenes::SceneNow() == MyFramework::Scene::Multiplayer) trigger->SetEnabled(false);
}

void PassiveDamage::SetParticle(std::int32_t count) {
    // Needs the template `part`; without it the organ has no effect and `particle` stays unset.
    if (nowParticle || !part) return;
    engine::Object& effect = GetWorld().Instantiate(*part, &GetObject());
    // The effect lives as long as the part: it must not stop itself.
    if (auto shortLived = effect.GetComponent<ShortParticleController>()) GetWorld().DestroyImmediate(*shortLived);
    const glm::vec3 at = damageCentre ? damageCentre->transform.LocalPosition() : glm::vec3(0.0f);
    effect.transform.SetLocalPosition(at);
    effect.transform.SetLocalScale(glm::vec3(kParticleScale));
    for (auto& system : effect.GetComponentsInChildren<engine::ParticleSystem>(true)) {
        system->simulation.settings.simulationSpeed = kParticleSpeed;
        // Multiplies the template's own rate: a rate of 20 with 3 merged copies becomes 60, so one
        // effect stands for all of them.
        system->simulation.settings.emissionRate *= float(count);
    }
    effect.SetActive(true);
    particle = nowParticle = effect.SelfRef();
}

void PassiveDamage::SetParticleEmission(bool on) {
    if (!particle) return;
    for (auto& system : particle->GetComponentsInChildren<engine::ParticleSystem>(true))
        system->simulation.settings.emissionEnabled = on;
}

void PassiveDamage::SetParticleActive(bool active) {
    if (particle) particle->SetActive(active);
}

bool PassiveDamage::DropGone() {
    FastRemoveNullsSpecifications(mobs);
    return mobs.count > 0;
}

void PassiveDamage::EnterCr(engine::Collider2D& collider) {
    Specifications* owner = parentSpecification.TryGet();
    if (!owner || owner->isDead()) return;
    // Enable before adding: `OnEnable` clears the list and would throw away a creature added
    // first.
    if (!DropGone()) SetEnabled(true);
    mobs.Add(collider.GetObject().GetComponent<Specifications>());
}

void PassiveDamage::ExitCr(engine::Collider2D& collider) {
    mobs.Remove(collider.GetObject().GetComponent<Specifications>());
    if (!DropGone()) SetEnabled(false);
}

void PassiveDamage::OnEnable() { mobs.Clear(); }

void PassiveDamage::OnDisable() { mobs.Clear(); }

void PassiveDamage::OnFrame() {
    if (!DropGone()) {
        SetEnabled(false);
        return;
    }
    // Scaled by the frame time, so the loss does not depend on the frame rate: 30 a second over a
    // 0.02 second frame takes 0.6.
    const float perFrame = damage * float(GetWorld().Time().DeltaTime());
    // Runs from the end because entries can be removed during the pass. The second test ends it if
    // the list shrinks below the index: when a hit empties a list of 3 at index 2, the next index
    // 1 fails against a count of 0.
    for (int i = mobs.count - 1; i >= 0 && i < mobs.count; --i) {
        engine::Ref<Specifications> mob = mobs[i];
        // The organ's own creature can be in the zone too; it is dropped from the list instead of
        // being hurt.
        if (mob == parentSpecification) {
            mobs.Remove(mob);
            if (mobs.count == 0) {
                SetEnabled(false);
                return;
            }
            continue;
        }
        if (parentSpecification && parentSpecification->isAlive() && mob) mob->Damage(perFrame, parentSpecification, true, false);
    }
}

void PassiveDamage::Off() {
    // Set for good, so a later `Visible` returns early and does not bring the circle back.
    off = true;
    SetEnabled(false);
    if (col) col->SetEnabled(false);
    if (trigger) {
        GetWorld().Destroy(trigger->GetObject());
        trigger.Reset();
    }
}

void PassiveDamage::Visible() {
    if (off) return;
    if (col) col->SetEnabled(true);
    SetParticleActive(true);
}

void PassiveDamage::Invisible() {
    if (col) col->SetEnabled(false);
    SetParticleActive(false);
    // Disabling also forgets the creatures in the zone. `Visible` does not enable the component
    // again; the next trigger entry does.
    SetEnabled(false);
}

void RazrPassTrig::OnTriggerEnter2D(engine::Collider2D& other) {
    if (passiveDam) passiveDam->EnterCr(other);
}

void RazrPassTrig::OnTriggerExit2D(engine::Collider2D& other) {
    if (passiveDam) passiveDam->ExitCr(other);
}

}  // namespace vantrel
