/*
 * A press stores the finger's position and both angles, and each move works out the angles anew
 * from those, so TouchOn has to come before Touch. Steps of a drag therefore do not pile up
 * rounding errors.
 */
#include "world/prototype/land_camera.h"

#include "engine/scene/object.h"

namespace vantrel {
namespace {

/// An angle of [0, 360) as one of -180..180.
float Signed(float degrees) { return degrees > 180.0f ? degrees - 360.0f : degrees; }

}  // namespace

void CameraControlGameLand::OnStart() {
    localEulerAnglesY = glm::vec3(0.0f);
    if (controlX) {
        const glm::vec3 angles = controlX->transform.LocalEulerAngles();
        localEulerAngles = {Signed(angles.x), Signed(angles.y), Signed(angles.z)};
    }
}

void CameraControlGameLand::TouchOn(glm::vec3 cursorPos) {
    touch0 = cursorPos;
    localEulerAngles0 = localEulerAngles;
    localEulerAnglesRoot = localEulerAnglesY;
}

void CameraControlGameLand::Touch(glm::vec3 cursorPos) {
    // A finger 100 pixels below the press adds 20 degrees of pitch.
    sdvigx = (touch0.y - cursorPos.y) * kDegreesPerPixel;
    localEulerAngles.x = localEulerAngles0.x + sdvigx;
    // Keeps the pitch within -180 to 180 by one full turn: 170 plus 20 gives 190, which becomes
    // -170.
    if (localEulerAngles.x > 180.0f || localEulerAngles.x < -180.0f) {
        const float turn = localEulerAngles.x > 180.0f ? -360.0f : 360.0f;
        localEulerAngles.x += turn;
    }
    if (controlX) controlX->transform.SetLocalEulerAngles(localEulerAngles);
    sdvigy = (cursorPos.x - touch0.x) * kDegreesPerPixel;
    localEulerAnglesY = localEulerAnglesRoot + glm::vec3(0.0f, sdvigy, 0.0f);
    if (controlY) controlY->transform.SetLocalEulerAngles(localEulerAnglesY);
}

}  // namespace vantrel
