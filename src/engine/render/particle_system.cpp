/*
 * Runs a particle simulation while it is playing and turns its live particles into quads for the
 * draw list. Play, Emit and SetPlaybackTime set it going, OnFrame advances it by game time, and
 * AppendDraws rebuilds the quads from whatever particles are alive at that moment. WorldSphere
 * encloses the same particles, so it picks the same matrix as AppendDraws: the object's for a
 * local-space simulation, the identity otherwise.
 */
#include "engine/render/particle_system.h"

#include "engine/render/sprite_renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>

#include <cmath>

namespace engine {

void ParticleSystem::OnStart() {
    if (playOnAwake) Play();
}

// Skips the restart that Play does, but still sets `playing`, without which OnFrame would never
// advance the burst.
void ParticleSystem::Emit(int count) {
    playing = true;
    simulation.Emit(count, GetObject().transform.LocalToWorld());
}

void ParticleSystem::SetPlaybackTime(float seconds) {
    Play();
    const glm::mat4 pose = GetObject().transform.LocalToWorld();
    // The last step is cut to what remains: 0.25 seconds runs as 0.1, 0.1 and about 0.05. Zero or
    // negative time only restarts the effect.
    for (float done = 0.0f; done < seconds;) {
        const float step = std::min(kPreSimulationStep, seconds - done);
        simulation.Step(step, pose);
        done += step;
    }
}

void ParticleSystem::OnFrame() {
    if (!playing || !simulation.Alive()) return;  // nothing alive and nothing to emit: a step changes nothing
    simulation.Step(float(GetWorld().Time().DeltaTime()), [this] { return GetObject().transform.LocalToWorld(); });
}

void ParticleSystem::AppendDraws(DrawList& list) {
    if (!sprite.texture || simulation.Particles().empty()) return;
    if (!material) material = DefaultSpriteMaterial(sprite.texture);
    glm::mat4 toWorld = simulation.settings.space == SimulationSpace::Local ? GetObject().transform.LocalToWorld() : glm::mat4(1.0f);
    SpriteCorners corners = CornersOf(Sprite{sprite.texture, sprite.uvRect, glm::vec2(1.0f), glm::vec2(0.5f)});
    quads.clear();
    for (const Particle& particle : simulation.Particles()) {
        float age = particle.age / particle.lifetime;
        float size = particle.size * simulation.settings.sizeOverLife.Evaluate(age);
        glm::vec4 colour = particle.startColour * simulation.ColourAt(age);
        glm::vec3 centre = glm::vec3(toWorld * glm::vec4(particle.position, 1.0f));
        float angle = glm::radians(particle.rotation);
        glm::vec2 axisX(std::cos(angle), std::sin(angle));
        // The x axis turned a quarter turn: at 90 degrees axisX is (0, 1) and axisY is (-1, 0).
        glm::vec2 axisY(-axisX.y, axisX.x);
        for (int i = 0; i < 4; ++i) {
            // Added after the centre is transformed, so the object's rotation and scale move the
            // particles without turning or resizing their quads.
            glm::vec2 offset = (axisX * corners.position[i].x * particle.stretch.x + axisY * corners.position[i].y * particle.stretch.y) * size;
            quads.push_back(Vertex{centre + glm::vec3(offset, 0.0f), {0, 0, -1}, colour, corners.uv[i]});
        }
    }
    list.AddQuads(quads, *material, GetObject().Layer(), sortingOrder);
}

Sphere ParticleSystem::WorldSphere() const {
    const auto& particles = simulation.Particles();
    glm::vec3 centre = GetObject().transform.Position();
    if (particles.empty()) return {centre, 0.0f};
    glm::mat4 toWorld = simulation.settings.space == SimulationSpace::Local ? GetObject().transform.LocalToWorld() : glm::mat4(1.0f);
    Bounds bounds{glm::vec3(toWorld * glm::vec4(particles[0].position, 1.0f)), glm::vec3(toWorld * glm::vec4(particles[0].position, 1.0f))};
    float largest = 0.0f;
    for (const Particle& particle : particles) {
        bounds.Encapsulate(glm::vec3(toWorld * glm::vec4(particle.position, 1.0f)));
        largest = std::max(largest, particle.size * std::max(particle.stretch.x, particle.stretch.y));
    }
    // The box holds centres only, so a margin is added for the quads: size 0.5 stretched by (1, 3)
    // adds 3.
    return {bounds.Centre(), glm::length(bounds.Extents()) + largest * 2.0f};
}

}  // namespace engine
