#pragma once
/// BubbleGameTrigger ("game bubble trigger"): a bubble drifting in the planet's water. The first
/// collider that touches it bursts it: the bubble picture goes, the burst effect shows, and a
/// second later the bubble goes back to its pool. A burst bubble ignores further touches, so it
/// goes back only once; a bubble spawned again before that second is over stays. Its collider
/// is on only while it is on screen. Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/ref.h"
#include "engine/tasks/task.h"

namespace engine {
class Collider2D;
class SpriteRenderer;
}  // namespace engine

namespace vantrel {

class BubbleGameTrigger : public ControllPosition {
public:
    /// Seconds from the burst until the bubble goes back to its pool.
    static constexpr double kBurstSeconds = 1.0;

    /// The bubble picture.
    engine::Ref<engine::SpriteRenderer> spriteRenderer;
    /// The burst effect object, shown when it bursts.
    engine::Ref<engine::Object> part;
    engine::Ref<engine::Collider2D> col;
    /// A bubble of a match room, turned at random when spawned.
    bool multiplayer = false;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    /// Back into the pool.
    void DestroyObj();
    void ResetObject() override;
    void Visible() override;
    void Invisible() override;

    bool Burst() const { return burst; }

private:
    bool burst = false;
    engine::TaskHandle pendingReturn;
};

}  // namespace vantrel
