#pragma once
/// A particle system component: runs a `ParticleSimulation` each frame on game time and draws its
/// particles as quads of one sprite in the xy plane, all in one batch. Bursts such as a food
/// splash use `Play` with looping off, or `Emit`.

#include "engine/render/particle_simulation.h"
#include "engine/render/renderer_component.h"
#include "engine/render/sprite.h"

namespace engine {

class ParticleSystem : public RendererComponent {
public:
    ParticleSimulation simulation;
    Sprite sprite;                 ///< the picture of one particle (size comes from the particle)
    bool playOnAwake = true;

    void Play() { simulation.Restart(); playing = true; }
    void Stop() { simulation.Stop(); }
    void Emit(int count);
    bool IsPlaying() const { return playing && simulation.Alive(); }
    /// Starts over and runs the effect `seconds` ahead at once, so that it appears already under
    /// way (a current that has been flowing); steps of at most `kPreSimulationStep`.
    void SetPlaybackTime(float seconds);
    static constexpr float kPreSimulationStep = 0.1f;
    /// The particles alive now.
    std::size_t ParticleCount() const { return simulation.ParticleCount(); }

    void OnStart() override;
    void OnFrame() override;
    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;

private:
    bool playing = false;
    std::vector<Vertex> quads;
};

}  // namespace engine
