/*
 * Feeds the shared stick command to the common swimming rules: steering runs per frame, thrust per
 * physics step.
 */
#include "creature/parts/player_move.h"

#include "creature/combat/specifications.h"
#include "creature/model/achievements.h"
#include "framework/input/joy.h"

namespace vantrel {

void Move::OnStart() {
    if (!spec) spec = GetObject().GetComponent<Specifications>();
    if (spec && spec->menu) SetEnabled(false);
}

void Move::OnFrame() {
    CameraControl(MyFramework::Joy::joyParam);
    MoveControll(MyFramework::Joy::joyParam);
}

void Move::OnPhysicsStep() {
    // Counted only when the step really swam, with the stick's strength and the step's length.
    if (Swim()) Statistic::Plavec0(MyFramework::Joy::joyParam.koef, PhysicsStepSeconds());
}

}  // namespace vantrel
