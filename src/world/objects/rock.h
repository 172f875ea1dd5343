#pragma once
/// Rocks and crystals on the planet's floor. A rock (`RockControllPosition`) is a pooled world
/// object that may carry crystals on its mount points; when it leaves the area it goes back to
/// its pool and hands every crystal it carries back to theirs. A crystal
/// (`CristallPositionControl`, "crystal position control") lies alone or sits on a rock; it is
/// an ordinary pooled object with nothing of its own. Both carry a 2D body. Main thread only.

#include "creature/parts/controll_position.h"
#include "engine/scene/ref.h"

#include <vector>

namespace vantrel {

class CristallPositionControl;

class RockControllPosition : public ControllPosition {
public:
    /// The rock's visual, turned at random for a rock with crystals.
    engine::Ref<engine::Object> child;
    /// Where crystals can sit (objects under the rock); point 0 always gets one.
    std::vector<engine::Ref<engine::Object>> cristallPlace;
    /// The crystals mounted now.
    std::vector<engine::Ref<CristallPositionControl>> cristalls;

    /// Back to the pool, with every mounted crystal back to its own.
    void PositionFar() override;
};

class CristallPositionControl : public ControllPosition {};

}  // namespace vantrel
