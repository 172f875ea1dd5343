/*
 * Turns the drag of the first pointer into pitch and yaw on two pivots. A press stores the
 * position and both angles, and each move computes the angles afresh from that store, so rounding
 * does not build up over a drag.
 */
#include "world/prototype/sculpt_camera.h"

#include "engine/scene/object.h"
#include "framework/input/multitouch_control.h"

namespace vantrel {
namespace {

// Brings angles of 0 to 360 into -180 to 180: 350 becomes -10.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

glm::vec3 SignedAngles(const engine::Ref<engine::Object>& pivot) {
    if (!pivot) return glm::vec3(0.0f);
    const glm::vec3 angles = pivot->transform.LocalEulerAngles();
    return {Signed(angles.x), Signed(angles.y), Signed(angles.z)};
}

}  // namespace

void CameraControlRedactorLand::OnStart() {
    localEulerAngles = SignedAngles(controlX);
    localEulerAnglesY = SignedAngles(controlY);
}

void CameraControlRedactorLand::ClickDown(const std::vector<glm::vec2>& touch) {
    if (touch.empty() || touch[0] == MyFramework::MultitouchControl::noTouch) return;
    touch0 = touch[0];
    localEulerAngles0 = localEulerAngles;
    localEulerAnglesRoot = localEulerAnglesY;
}

void CameraControlRedactorLand::ClickMove(const std::vector<glm::vec2>& touch) {
    if (touch.empty() || touch[0] == MyFramework::MultitouchControl::noTouch) return;
    const glm::vec2 at = touch[0];
    sdvigx = (touch0.y - at.y) * kDegreesPerPixel;
    localEulerAngles = {localEulerAngles0.x + sdvigx, localEulerAngles0.y, localEulerAngles0.z};
    // The press angle shifts by the same full turn, since the next move starts from it: 170 plus
    // 20 becomes -170 with the press at -190, and an offset of 21 then gives -169.
    if (localEulerAngles.x > 180.0f || localEulerAngles.x < -180.0f) {
        const float turn = localEulerAngles.x > 180.0f ? -360.0f : 360.0f;
        localEulerAngles.x += turn;
        localEulerAngles0.x += turn;
    }
    if (controlX) controlX->transform.SetLocalEulerAngles(localEulerAngles);
    sdvigy = (at.x - touch0.x) * kDegreesPerPixel;
    localEulerAnglesY = {localEulerAnglesRoot.x, localEulerAnglesRoot.y + sdvigy, localEulerAnglesRoot.z};
    if (controlY) controlY->transform.SetLocalEulerAngles(localEulerAnglesY);
}

}  // namespace vantrel
