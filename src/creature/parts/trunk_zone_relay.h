#pragma once
/// HobotokEnter1 ("trunk, enter 1"): the relay of a feeding trunk's food zone, a trigger circle
/// at the tip of the trunk that tells the trunk (`hob`) which food is within reach; any food,
/// grass or meat. In a match the trunk's stacked duplicates hear every event too. Main thread
/// only.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine {
class Collider2D;
}

namespace vantrel {

class Rot;

class HobotokEnter1 : public engine::Component {
public:
    /// The mouth this zone serves (template).
    engine::Ref<Rot> hob;

    void OnCreated() override;
    void OnTriggerEnter2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDisable() override;
};

}  // namespace vantrel
