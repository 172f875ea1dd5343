/*
 * Ages and moves the live particles, drops the expired ones, then emits new ones from bursts and
 * from an accumulated rate. Both public steps scale time once and meet in StepWith, one of them
 * fetching the emitter's pose only if NeedsEmitter says so. Random draws advance one seeded state,
 * so their order and number decide how an effect replays.
 */
#include "engine/render/particle_simulation.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

// The seed is read from the member, since the parameter has been moved from by then.
ParticleSimulation::ParticleSimulation(ParticleSettings settings) : settings(std::move(settings)), randomState(this->settings.seed) {}

// Gives a value in [0, 1): the top 24 bits divided by 2^24, which a float holds exactly. A zero
// state would stay zero under the shifts, so it is replaced first.
float ParticleSimulation::Random01() {
    // xorshift32: small, seeded, the same everywhere.
    std::uint32_t x = randomState ? randomState : 0x9E3779B9u;
    x ^= x << 13;
    x ^= x >> 17;
    x ^= x << 5;
    randomState = x;
    return float(x >> 8) / 16777216.0f;
}

void ParticleSimulation::Restart() {
    particles.clear();
    cycleTime = 0.0f;
    emissionDebt = 0.0f;
    lastEmitterPosition.reset();
    randomState = settings.seed;
    emitting = true;
}

void ParticleSimulation::Emit(int count, const glm::mat4& emitterToWorld) {
    for (int i = 0; i < count && int(particles.size()) < settings.maxParticles; ++i) {
        Particle particle;
        // Centred on +y: a spread of 60 gives angles from 60 up to 120 degrees.
        float angle = glm::radians(90.0f + (Random01() - 0.5f) * settings.spreadDegrees);
        glm::vec3 direction(std::cos(angle), std::sin(angle), 0.0f);
        float startAngle = Random01() * glm::two_pi<float>();
        // The square root spreads starts evenly over the disc: a draw of 0.25 gives half the
        // radius, which encloses a quarter of the area.
        float startRadius = settings.shapeRadius * std::sqrt(Random01());
        glm::vec3 offset(std::cos(startAngle) * startRadius, std::sin(startAngle) * startRadius, 0.0f);
        float speed = glm::mix(settings.speed.x, settings.speed.y, Random01());
        particle.lifetime = glm::mix(settings.lifetime.x, settings.lifetime.y, Random01());
        particle.size = glm::mix(settings.size.x, settings.size.y, Random01());
        if (settings.size3D) {
            particle.size = 1.0f;
            particle.stretch = glm::vec2(settings.size3D->x, settings.size3D->y);
        }
        particle.startColour = settings.startColour;
        particle.rotation = Random01() * 360.0f;  // drawn either way: a set turn keeps the sequence
        if (settings.startRotation) particle.rotation = *settings.startRotation;
        particle.position = offset;
        particle.velocity = direction * speed;
        if (settings.space == SimulationSpace::World) {
            particle.position = glm::vec3(emitterToWorld * glm::vec4(offset, 1.0f));
            // With w = 0 the emitter's rotation and scale apply, but not its translation.
            particle.velocity = glm::vec3(emitterToWorld * glm::vec4(particle.velocity, 0.0f));
        }
        particles.push_back(particle);
    }
}

void ParticleSimulation::Step(float seconds, const glm::mat4& emitterToWorld) {
    StepWith(seconds * settings.simulationSpeed, &emitterToWorld);
}

void ParticleSimulation::Step(float seconds, const std::function<glm::mat4()>& emitterToWorld) {
    seconds *= settings.simulationSpeed;
    if (!NeedsEmitter(seconds)) {
        StepWith(seconds, nullptr);
        return;
    }
    const glm::mat4 pose = emitterToWorld();
    StepWith(seconds, &pose);
}

// The tests here must mirror the emission in StepWith, which falls back to an identity matrix
// without a pose.
bool ParticleSimulation::NeedsEmitter(float seconds) const {
    if (!(seconds > 0.0f) || !emitting) return false;  // where it is is read again only after a restart
    if (settings.emissionRateOverDistance != 0.0f) return true;
    if (!settings.emissionEnabled) return false;
    float from = cycleTime, to = cycleTime + seconds;
    for (const auto& burst : settings.bursts)
        if (burst.count > 0 && burst.time >= from && burst.time < to) return true;
    return int(emissionDebt + settings.emissionRate * seconds) > 0;
}

void ParticleSimulation::StepWith(float seconds, const glm::mat4* emitterToWorld) {
    if (!(seconds > 0.0f)) return;
    for (Particle& particle : particles) {
        particle.age += seconds;
        particle.velocity += settings.gravity * seconds;
        // The clamp stops a particle instead of reversing it: drag 20 over 0.1 s would otherwise
        // give a factor of -1.
        particle.velocity *= std::max(0.0f, 1.0f - settings.drag * seconds);
        particle.position += particle.velocity * seconds;
    }
    // Removal comes before emission, so expired particles free their places under maxParticles in
    // the same step.
    particles.erase(std::remove_if(particles.begin(), particles.end(), [](const Particle& p) { return p.age >= p.lifetime; }),
                    particles.end());
    float moved = 0.0f;
    if (emitterToWorld) {
        const glm::vec3 emitterPosition((*emitterToWorld)[3]);
        moved = lastEmitterPosition ? glm::distance(*lastEmitterPosition, emitterPosition) : 0.0f;
        lastEmitterPosition = emitterPosition;
    } else if (emitting) {
        lastEmitterPosition.reset();
    }
    if (!emitting) return;

    float from = cycleTime, to = cycleTime + seconds;
    if (settings.emissionEnabled) {
        // Without a pose nothing below emits: the caller asked NeedsEmitter first.
        for (const auto& burst : settings.bursts)
            if (burst.time >= from && burst.time < to) Emit(burst.count, emitterToWorld ? *emitterToWorld : glm::mat4(1.0f));
        // Fractions carry over: at rate 10, two steps of 0.25 s emit 2 and then 3. Whole particles
        // leave the debt even when maxParticles turns them away, so no backlog builds up.
        emissionDebt += settings.emissionRate * seconds + settings.emissionRateOverDistance * moved;
        int whole = int(emissionDebt);
        emissionDebt -= float(whole);
        Emit(whole, emitterToWorld ? *emitterToWorld : glm::mat4(1.0f));
    }
    cycleTime = to;
    if (cycleTime >= settings.duration) {
        // Looping keeps the overshoot: 5.2 s in a 5 s cycle continues at 0.2.
        if (settings.looping) cycleTime = std::fmod(cycleTime, settings.duration);
        else emitting = false;
    }
}

// Keys must be in ascending age; ages outside them take the nearest end's colour. The default keys
// give alpha 0.75 at age 0.25.
glm::vec4 ParticleSimulation::ColourAt(float age01) const {
    const auto& keys = settings.colourOverLife;
    if (keys.empty()) return glm::vec4(1.0f);
    if (age01 <= keys.front().age) return keys.front().colour;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        if (age01 > keys[i].age) continue;
        float span = keys[i].age - keys[i - 1].age;
        float t = span > 0.0f ? (age01 - keys[i - 1].age) / span : 1.0f;
        return glm::mix(keys[i - 1].colour, keys[i].colour, t);
    }
    return keys.back().colour;
}

}  // namespace engine
