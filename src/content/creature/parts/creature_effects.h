#pragma once
/// The creatures' particle effects and sounds:
/// - blood: a soft burst of warm droplets that sink and fade, in the creature's colour once
///   `BloodContrl::SetColor` runs; it removes itself when its droplets are gone;
/// - bubbles: a short stream of rising bubbles (a dash, a hit in the water);
/// - `eda`: a soft wet gulp when a creature eats; `damage`: a muffled thump with a low wobble
///   when it is hurt. Both quiet and round, from sines and filtered noise.
/// Main thread for the effects; the sounds are plain data.

#include "engine/audio/audio_clip.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <cstdint>
#include <memory>

namespace vantrel::content {

/// Draws `particles` with the icon atlas's sprite `sprite` ("glow", "bubble", ...), the look of
/// every creature effect.
void UseIconSprite(engine::ParticleSystem& particles, const char* sprite);
/// A particle system on `object` drawn with the icon `sprite`.
engine::ParticleSystem& AddParticles(engine::Object& object, const char* sprite);
/// A short effect on `object`: particles drawn with the icon `sprite` that run once for
/// `seconds`, and the controller (a `ShortParticleController` or a kind of it) that ends them
/// then. The caller sets the rest through `part`. Add it while the object is inactive.
template <class Controller>
Controller& AddShortParticles(engine::Object& object, const char* sprite, float seconds) {
    engine::ParticleSystem& particles = AddParticles(object, sprite);
    particles.simulation.settings.looping = false;
    particles.simulation.settings.duration = seconds;
    auto& controller = object.AddComponent<Controller>();
    controller.timeOff = seconds;
    controller.part = engine::Ref<engine::ParticleSystem>(&particles);
    return controller;
}

/// A one-shot blood burst under `parent` (or at the root), with its `BloodContrl`.
engine::Object& BuildBloodEffect(engine::World& world, engine::Object* parent = nullptr);
/// A one-shot stream of bubbles under `parent`, with its `ShortParticleController`.
engine::Object& BuildBubbleEffect(engine::World& world, engine::Object* parent = nullptr);

std::shared_ptr<engine::AudioClip> EatSound(std::uint32_t seed);
std::shared_ptr<engine::AudioClip> DamageSound(std::uint32_t seed);

}  // namespace vantrel::content
