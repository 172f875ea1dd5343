/*
 * Ends particle effects by time. `ShortParticleController` runs its life in the `SwitchOff` task:
 * it stops the emission, polls once a second until the last particle is gone, and destroys its
 * object. The others set a colour, toggle an object or stop an emitter at a set time.
 */
#include "creature/materials/creature_animation_particles.h"

#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace vantrel {

void ShortParticleController::OnEnable() {
    destroyed = false;
    if (needDestroy || !part) {
        engine::Destroy(GetObject());
        return;
    }
    StartTask(SwitchOff());
}

void ShortParticleController::OnDisable() { needDestroy = true; }

engine::Task ShortParticleController::SwitchOff() {
    co_await engine::Seconds(timeOff);
    // `part` is tested again after each wait, as it may be gone by then. If emission has already
    // stopped, for instance through `ForceStop`, the object is destroyed without waiting for live
    // particles.
    if (part && part->simulation.Emitting()) {
        part->Stop();
        co_await engine::Seconds(1);
        while (part && !part->simulation.Particles().empty()) co_await engine::Seconds(1);
    }
    if (!destroyed) {
        destroyed = true;
        engine::Destroy(GetObject());
    }
}

void ShortParticleController::ForceStop() {
    if (part && part->simulation.Emitting()) part->Stop();
}

void BloodContrl::SetColor(glm::vec4 col) {
    if (!part) return;
    part->simulation.settings.startColour = glm::vec4(col.r, col.g, col.b, 1.0f);
}

void ParticleInterface::ParticleSet(bool b) {
    if (part) part->SetActive(b);
}

void PartStop::OnStart() { stopTime = GetWorld().Time().Time() + double(minDuration); }

void PartStop::OnFrame() {
    if (emission && emission->simulation.Emitting() && GetWorld().Time().Time() > stopTime) emission->Stop();
}

}  // namespace vantrel
