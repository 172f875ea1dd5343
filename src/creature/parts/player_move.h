#pragma once
/// Move ("move"): the locomotion of the player's creature in the single game. Each frame it zooms
/// the camera and steers from the shared stick command (`Joy::joyParam`); each physics step it
/// swims and counts the swimming achievement for the step. Switched off on the main menu's
/// demo creatures. Main thread only.

#include "creature/parts/move_base.h"

namespace vantrel {

class Move : public MoveBase {
public:
    void OnStart() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
};

}  // namespace vantrel
