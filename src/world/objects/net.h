#pragma once
/// SendControl ("net control"; the net is a sieve): a net hanging in the planet's water that
/// slows creatures down. Each creature collider (layer 8) with a body that enters it doubles
/// that body's drag; leaving halves it again. The net remembers what it doubled, so a net that
/// is switched off, culled or spawned again gives the drag back to everything still inside:
/// nobody swims out of the area with a net's drag stuck on it. Its collider is on only while it
/// is on screen. Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/ref.h"

#include <vector>

namespace engine {
class Collider2D;
class Rigidbody2D;
}  // namespace engine

namespace vantrel {

class SendControl : public ControllPosition {
public:
    /// How much the drag inside grows.
    static constexpr float kDragFactor = 2.0f;

    engine::Ref<engine::Collider2D> col;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;
    void ResetObject() override;
    void PositionFar() override;
    void Visible() override;
    void Invisible() override;

    /// Colliders whose bodies are slowed by this net now.
    std::size_t Inside() const { return inside.size(); }

private:
    struct Slowed {
        engine::Ref<engine::Collider2D> collider;
        engine::Ref<engine::Rigidbody2D> body;
    };
    /// Gives every slowed body its drag back.
    void ReleaseAll();

    std::vector<Slowed> inside;
};

}  // namespace vantrel
