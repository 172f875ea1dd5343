#pragma once
/// FlowControl ("flow control"): a current in the planet's water, a long band that pushes
/// everything inside it along its length. Each time it is spawned it takes a new direction, size
/// and strength: turned 0..360 degrees, 10..70 units long, 4..10 wide, pushing with 2..6 force
/// units. Its streaks (a particle system at the upstream end) are already flowing when it
/// appears, drift along it and last as long as it takes to cross it. The push and the band are
/// on only while it is on screen. Units are the current's own (the spawner scales it with the
/// player). Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/ref.h"

namespace engine {
class AreaEffector2D;
class BoxCollider2D;
class ParticleSystem;
}  // namespace engine

namespace vantrel {

class FlowControl : public ControllPosition {
public:
    /// How long the streaks take for a unit of the current's length, seconds (the template
    /// sets its own).
    static constexpr float kLifeTime = 10.0f;
    /// The streaks are already this far under way when the current appears, seconds.
    static constexpr float kPreFlow = 10.0f;

    float length = 10;
    float windth = 4;  // width
    float lifeTime = kLifeTime;
    /// The direction, degrees about z.
    float rotation = 0;
    float force = 10;
    /// The streaks.
    engine::Ref<engine::ParticleSystem> mainP;
    engine::Ref<engine::BoxCollider2D> col;
    engine::Ref<engine::AreaEffector2D> area;

    /// A new direction, size and strength; the streaks restart already flowing.
    void ResetObject() override;
    void Visible() override;
    void Invisible() override;
};

}  // namespace vantrel
