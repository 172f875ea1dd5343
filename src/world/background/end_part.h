#pragma once
/// Particle effects that end themselves once something (an animation, the scene) sets `end`:
/// their emission stops, the particles alive fade out, and the object goes.
/// - `EndPart`: emission off at once, the object destroyed 10 s later (game clock).
/// - `EndPart2`: emission off after 0.5 s, the object destroyed 7 s after that.
/// Each works on the particle system of its own object. Main thread only.

#include "engine/render/particle_system.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace vantrel {

class EndPart : public engine::Component {
public:
    static constexpr float kLinger = 10.0f;

    bool end = false;
    /// When the object goes (game clock, seconds); 0 until `end` is seen.
    float stopTime = 0.0f;

    void OnFrame() override;
};

class EndPart2 : public engine::Component {
public:
    static constexpr double kBeforeStop = 0.5;
    static constexpr double kLinger = 7.0;

    bool end = false;
    float stopTime = 0.0f;
    /// The emission it switches off.
    engine::Ref<engine::ParticleSystem> em;

    void OnFrame() override;

private:
    engine::Task Ending();
};

}  // namespace vantrel
