#pragma once
/// Yad ("poison"): the poison gland. It registers with the creature's `PoisonController`; its
/// clip pauses at its start event (the sac full) and starts the controller's reload timer at its
/// end event. An activation releases poison emitters (`Yad2`, creature/combat/poison_cloud.h)
/// that carry the gland's damage, health a second. Main thread only.

#include "creature/parts/ability.h"

namespace vantrel {

class Yad2;

class Yad : public Ability {
public:
    /// Gives an emitter this gland's damage and owner.
    void Setup(Yad2& emitter) const;

    void StartAction() override;
    void EndAction() override;

protected:
    void Initial() override;
};

}  // namespace vantrel
