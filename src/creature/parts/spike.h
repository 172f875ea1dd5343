#pragma once
/// Ship ("spike"): a spike that strikes out when the creature's `ShipController` fires. It rests
/// retracted with its damage collider `col` off; a strike switches `col` on and plays the clip,
/// and every creature the spike touches during the strike is hit once (`nowTargets`). The end of
/// the strike, or the creature going off screen, switches `col` off again.
/// `ShipCollider` ("spike collider") sits on the trigger and forwards what it touches.
/// Main thread only.

#include "creature/parts/ability.h"
#include "creature/parts/visible_control.h"

#include <vector>

namespace engine {
class CircleCollider2D;
class Collider2D;
}  // namespace engine

namespace vantrel {

class Ship : public Ability, public IVisibleControl {
public:
    /// Where the strike clip rests, retracted.
    static constexpr float kRestTime = 0.53f;

    /// The spike's damage collider (template).
    engine::Ref<engine::CircleCollider2D> col;
    /// The creatures already hit in this strike.
    std::vector<engine::Ref<Specifications>> nowTargets;

    /// A body touched the spike.
    void ShipEnter(engine::Collider2D& other);
    /// The controller's strike: every creature can be hit once more.
    void Strike(bool hits);

    void EndAction() override;
    void Visible() override {}
    void Invisible() override;

protected:
    void Initial() override;
};

class ShipCollider : public engine::Component {
public:
    engine::Ref<Ship> ship;

    void OnTriggerEnter2D(engine::Collider2D& other) override;
};

}  // namespace vantrel
