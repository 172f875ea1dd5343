/*
 * Derives the turn from the values stored at the press instead of adding up frame steps, so
 * bringing the pointer back to its starting x restores the starting angle.
 */
#include "world/universe/display_planet_turn.h"

#include "engine/scene/object.h"
#include "framework/input/input_manager.h"

namespace vantrel {

void TempPlanet::OnFrame() {
    using MyFramework::InputManager;
    if (InputManager::IsTouchDown()) {
        xPos0 = InputManager::GetTouchPosition().x;
        uglZ0 = ugl.z;
        down = true;
    }
    if (InputManager::IsTouchUp()) {
        down = false;
        // Equal angles count as forward, so a tap without movement sets 1.
        napr = uglZ0 > ugl.z ? -1.0f : 1.0f;
    }
    if (down) {
        sdvig = (xPos0 - InputManager::GetTouchPosition().x) * sdVigK;
        ugl.z = uglZ0 + sdvig;
    }
    GetObject().transform.SetLocalEulerAngles(ugl);
}

}  // namespace vantrel
