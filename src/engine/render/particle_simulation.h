#pragma once
/// The particles of one emitter, simulated on the CPU: emission over time, over the distance the
/// emitter moves and in bursts, lifetime, speed, start colour, size (even or per axis) and
/// colour/alpha over life, gravity and drag, in the emitter's local space or in the world, at a
/// speed of its own. Seeded, so a replayed effect looks the same. No GPU needed; the particle
/// system component turns the particles into quads.

#include "engine/animation/curve.h"

#include <glm/mat4x4.hpp>
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace engine {

enum class SimulationSpace { Local, World };

/// Colour and alpha over a particle's life; keys at ages 0..1, blended linearly.
struct ColourKey {
    float age;
    glm::vec4 colour;
};

struct ParticleSettings {
    float duration = 5.0f;  ///< seconds of one emission cycle
    bool looping = true;
    glm::vec2 lifetime{1.0f, 2.0f};  ///< seconds, random in range
    glm::vec2 speed{0.5f, 1.5f};     ///< world units a second
    glm::vec2 size{0.1f, 0.2f};
    /// When set, every particle starts this wide (x) and tall (y) instead of a size from `size`
    /// (z is kept for the caller's books: quads lie in the xy plane).
    std::optional<glm::vec3> size3D;
    glm::vec4 startColour{1.0f};     ///< taken by each particle when it is emitted, times the colour over life
    /// Degrees about z every particle starts turned by; a random turn when unset.
    std::optional<float> startRotation;
    bool emissionEnabled = true;     ///< off: neither rate nor bursts emit; live particles go on
    float emissionRate = 10.0f;      ///< particles a second
    float emissionRateOverDistance = 0.0f;  ///< particles a world unit the emitter moves
    float simulationSpeed = 1.0f;    ///< how fast the effect runs against the time it is given
    struct Burst {
        float time;
        int count;
    };
    std::vector<Burst> bursts;
    float shapeRadius = 0.0f;        ///< particles start inside this circle (xy plane)
    float spreadDegrees = 360.0f;    ///< directions around +y, in the xy plane
    glm::vec3 gravity{0.0f};
    float drag = 0.0f;               ///< fraction of speed lost a second
    std::vector<ColourKey> colourOverLife{{0.0f, glm::vec4(1.0f)}, {1.0f, glm::vec4(1.0f, 1.0f, 1.0f, 0.0f)}};
    Curve sizeOverLife{{{0.0f, 1.0f}, {1.0f, 1.0f}}};
    SimulationSpace space = SimulationSpace::Local;
    int maxParticles = 500;
    std::uint32_t seed = 1;
};

struct Particle {
    glm::vec3 position;  ///< in the simulation space
    glm::vec3 velocity;
    float age = 0.0f;
    float lifetime = 1.0f;
    float size = 0.1f;
    glm::vec2 stretch{1.0f};  ///< per-axis factors of `size` (width, height)
    glm::vec4 startColour{1.0f};
    float rotation = 0.0f;  ///< degrees about z
};

class ParticleSimulation {
public:
    explicit ParticleSimulation(ParticleSettings settings = {});

    ParticleSettings settings;

    /// Moves on by `seconds` times the simulation speed; `emitterToWorld` places new particles in
    /// world space, and its movement since the last step drives the emission over distance.
    void Step(float seconds, const glm::mat4& emitterToWorld);
    /// The same step, asking for the emitter's pose only when it is needed: when a particle is
    /// emitted or the emission over distance must know how far the emitter moved. A step that
    /// does not ask forgets where the emitter was, so the next distance counts from there on.
    void Step(float seconds, const std::function<glm::mat4()>& emitterToWorld);
    /// Emits `count` particles now.
    void Emit(int count, const glm::mat4& emitterToWorld);
    /// Starts over: no particles, cycle time 0.
    void Restart();
    void Stop() { emitting = false; }
    bool Emitting() const { return emitting; }
    /// Still emitting or still has live particles.
    bool Alive() const { return emitting || !particles.empty(); }

    const std::vector<Particle>& Particles() const { return particles; }
    std::size_t ParticleCount() const { return particles.size(); }
    glm::vec4 ColourAt(float age01) const;
    float CycleTime() const { return cycleTime; }

private:
    float Random01();
    /// Whether a step of `seconds` (already scaled by the simulation speed) must know the pose.
    bool NeedsEmitter(float seconds) const;
    void StepWith(float seconds, const glm::mat4* emitterToWorld);

    std::vector<Particle> particles;
    float cycleTime = 0.0f;
    float emissionDebt = 0.0f;
    std::optional<glm::vec3> lastEmitterPosition;  ///< where the emitter was at the last step
    std::uint32_t randomState;
    bool emitting = true;
};

}  // namespace engine
