#pragma once
/// The particle components of creatures:
/// - `ShortParticleController`: a one-shot effect (a burst of blood, a puff of poison) that
///   emits for `timeOff` seconds, waits while its particles still live, and then destroys its
///   object. Disabled before its end, it destroys itself when enabled again.
/// - `BloodContrl`: the blood of a dying creature, in the creature's colour.
/// - `ParticleInterface`: an effect the particles setting switches on and off.
/// - `PartStop`: an emitter that stops emitting `minDuration` seconds after it starts.
/// Main thread only.

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <glm/vec4.hpp>

namespace vantrel {

class ShortParticleController : public engine::Component {
public:
    /// Seconds of emission.
    float timeOff = 1;
    engine::Ref<engine::ParticleSystem> part;

    void OnEnable() override;
    void OnDisable() override;
    /// Stops emitting now; the effect ends when its wait is over.
    void ForceStop();

    bool Destroyed() const { return destroyed; }

private:
    engine::Task SwitchOff();

    bool destroyed = false;
    bool needDestroy = false;
};

class BloodContrl : public ShortParticleController {
public:
    /// The particles start in the creature's colour, fully opaque.
    void SetColor(glm::vec4 col);
};

class ParticleInterface : public engine::Component {
public:
    engine::Ref<engine::Object> part;

    /// On: activates the effect's object; off: deactivates it.
    virtual void ParticleSet(bool b);
};

class PartStop : public engine::Component {
public:
    float minDuration = 8;
    engine::Ref<engine::ParticleSystem> emission;

    void OnStart() override;
    void OnFrame() override;

private:
    double stopTime = 0;
};

}  // namespace vantrel
