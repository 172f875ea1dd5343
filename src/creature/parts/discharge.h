#pragma once
/// Razriad ("discharge"): the electric organ that the creature's
/// `ElectricalDischargeController` fires. Its discharge hurts every creature with a body or a
/// part within the radius of `damageCentre`, once each, and pushes it away from the centre.
/// Only solid colliders of creatures and their parts count. Main thread only.

#include "creature/parts/ability.h"

#include <cstdint>
#include <span>

namespace engine {
class Collider2D;
}

namespace vantrel {

class Razriad : public Ability {
public:
    /// The layers a discharge sees: creatures and their parts.
    std::uint32_t contactFilter2D = 0;

    /// The hit test of one discharge of radius `r` (world units); `results` is the shared
    /// buffer the colliders are collected in.
    void Damage(float r, std::span<engine::Ref<engine::Collider2D>> results);
    using Ability::Damage;

protected:
    void Initial() override;
};

}  // namespace vantrel
