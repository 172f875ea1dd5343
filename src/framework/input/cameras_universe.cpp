/*
 * Chooses one behaviour each frame from the flight flags: ease back to a stored view, orbit freely
 * under the pointer, fly in, or hold. Pitch is kept in localEulerAngles.x and written to this
 * object, yaw in localEulerAnglesY.z and written to root0; Apply pushes both. FlyIn stores the
 * view it starts from in tempV and tempV2 and ReturnFlight eases back to it, using slot 1 while
 * faza3 is set and slot 0 otherwise. Drag leaves its last change in speedX0 and speedY0, which
 * FreeOrbit turns into inertia on release.
 */
#include "framework/input/cameras_universe.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/input/input_manager.h"

#include <algorithm>

namespace MyFramework {

namespace {

constexpr float kThrowScale = 0.009f;
constexpr float kEaseRate = 4.0f;
constexpr float kReturnYawRate = 400.0f;
constexpr float kDrift = 0.02f;
constexpr float kFlippedPitch = 178.0f;

float Ease(float rate, float frameTime) { return std::clamp(rate * frameTime, 0.0f, 1.0f); }

}  // namespace

float universe_orbit::ThrowSpeed(float lastChange, float frameTime) {
    // Written as a negation so that a NaN frame time also gives 0. A change of 2 degrees in a 0.02
    // s frame gives 2 / 0.02 * 0.009 = 0.9.
    if (!(frameTime > 0.0f)) return 0.0f;
    return lastChange / frameTime * kThrowScale;
}

float universe_orbit::WrapPitch(float pitch) {
    // Takes off a single turn, so 190 becomes -170; a pitch beyond 540 would still be out of
    // range.
    if (pitch > 180.0f) return pitch - 360.0f;
    if (pitch < -180.0f) return pitch + 360.0f;
    return pitch;
}

void MoveCameraUnivers::OnStart() {
    tempV[1] = {115.0f, 0.0f, 0.0f};
    tempV2 = {glm::vec3(0.0f), glm::vec3(0.0f)};
    localEulerAngles = localEulerAngles0 = {-60.0f, 0.0f, 0.0f};
    localEulerAnglesY = localEulerAnglesRoot = {0.0f, 0.0f, 30.0f};
    Apply();
}

void MoveCameraUnivers::Apply() {
    GetObject().transform.SetLocalEulerAngles(localEulerAngles);
    if (root0) root0->transform.SetLocalEulerAngles(localEulerAnglesY);
}

void MoveCameraUnivers::OnFrame() {
    const auto frameTime = static_cast<float>(engine::Runtime::Current().Time().DeltaTime());
    const UniverseFlightPhases none;
    // Without a controller all flags read false, which selects the free orbit.
    const UniverseFlightPhases& p = pl ? *pl : none;
    if (p.back && !p.backf1 && !p.backf2 && !p.go && !p.faza2 && !p.faza4) {
        ReturnFlight(frameTime);
    } else if (!p.back && !p.backf1 && !p.backf2 && !p.go && !p.faza1) {
        FreeOrbit(frameTime);
    } else if (p.go && !p.backf2 && !p.faza1 && !p.faza2 && !p.faza4 && !p.back && !p.backf1) {
        FlyIn(frameTime);
    } else {
        backStart = false;
        if (p.go && p.faza2) {
            localEulerAngles.x = 115.0f;
            localEulerAnglesY.z = 0.0f;
            Apply();
        }
        contrl = false;
        // A release after the hold then throws with speed 0, since down may still be set.
        speedX0 = speedY0 = 0.0f;
    }
}

void MoveCameraUnivers::ReturnFlight(float frameTime) {
    const bool faza3 = pl && pl->faza3;
    if (!faza3) backStart = true;
    // Lets the next FlyIn store a fresh starting view.
    b = false;
    const int slot = faza3 ? 1 : 0;
    // At rate 400 the share reaches 1 from a 0.0025 s frame on, so yaw normally arrives in one
    // frame, while pitch at rate 4 covers only 0.08 of its gap in 0.02 s.
    localEulerAnglesY.z += (tempV2[slot].z - localEulerAnglesY.z) * Ease(kReturnYawRate, frameTime);
    localEulerAngles.x += (tempV[slot].x - localEulerAngles.x) * Ease(kEaseRate, frameTime);
    speedX0 = speedY0 = speedX1 = speedY1 = 0.0f;
    contrl = false;
    Apply();
}

void MoveCameraUnivers::FreeOrbit(float frameTime) {
    backStart = b = false;
    const glm::vec2 mouse = InputManager::MousePosition();
    if (InputManager::IsTouchDown()) {
        down = contrl = true;
        touch0 = {mouse.x, mouse.y, 0.0f};
        // The drag measures from these anchors, not from the previous frame, so rounding does not
        // build up.
        localEulerAngles0 = localEulerAngles;
        localEulerAnglesRoot = localEulerAnglesY;
    } else if (InputManager::IsTouchUp() && down) {
        down = contrl = false;
        speedX1 = universe_orbit::ThrowSpeed(speedX0, frameTime);
        speedY1 = universe_orbit::ThrowSpeed(speedY0, frameTime);
    }
    const float f = Ease(kEaseRate, frameTime);
    if (contrl) {
        Drag();
    } else {
        // These speeds are added once per frame, not scaled by time. Pitch speed dies out, while
        // yaw speed settles at 0.02 either way, keeping the direction of the throw, or at 0 with
        // autoDvig off.
        speedY1 += (0.0f - speedY1) * f;
        localEulerAngles.x += speedY1;
        const float drift = autoDvig ? (speedX1 >= 0.0f ? kDrift : -kDrift) : 0.0f;
        speedX1 += (drift - speedX1) * f;
        localEulerAnglesY.z += speedX1;
    }
    Apply();
    // Keeps slot 1 at the current view, the one ReturnFlight eases to while faza3 is set.
    if (pl && pl->faza3 && !pl->newSpawn) {
        tempV[1] = localEulerAngles;
        tempV2[1] = localEulerAnglesY;
    }
}

void MoveCameraUnivers::Drag() {
    const glm::vec2 mouse = InputManager::MousePosition();
    const float before = localEulerAngles.x;
    // Moving the pointer 50 pixels towards smaller y adds 10 degrees.
    localEulerAngles.x = localEulerAngles0.x + (touch0.y - mouse.y) * universe_orbit::kDragDegreesPerPixel;
    speedY0 = localEulerAngles.x - before;
    const float wrapped = universe_orbit::WrapPitch(localEulerAngles.x);
    // Angle and pointer anchors both restart at the wrap; with the old ones the next frame would
    // compute the unwrapped pitch again.
    if (wrapped != localEulerAngles.x) {
        localEulerAngles.x = localEulerAngles0.x = wrapped;
        touch0.y = mouse.y;
        speedY0 = 0.0f;
    }
    const float newK = localEulerAngles.x > 0.0f && localEulerAngles.x < 180.0f ? -1.0f : 1.0f;
    // Yaw reverses when pitch enters or leaves the range between 0 and 180. Anchoring anew avoids
    // a jump: after 100 pixels of drag, the offset would otherwise flip from 20 to -20 degrees.
    if (newK != k) {
        localEulerAnglesRoot = localEulerAnglesY;
        touch0.x = mouse.x;
        k = newK;
    }
    const float yawBefore = localEulerAnglesY.z;
    localEulerAnglesY.z = localEulerAnglesRoot.z + k * (touch0.x - mouse.x) * universe_orbit::kDragDegreesPerPixel;
    speedX0 = localEulerAnglesY.z - yawBefore;
}

void MoveCameraUnivers::FlyIn(float frameTime) {
    backStart = false;
    const bool faza3 = pl && pl->faza3;
    // Stores the view on the first frame only; later frames would overwrite it with angles already
    // eased.
    if (!b) {
        const int slot = faza3 ? 1 : 0;
        tempV[slot] = localEulerAngles;
        tempV2[slot] = localEulerAnglesY;
        b = true;
    }
    if (faza3) return;
    const float f = Ease(kEaseRate, frameTime);
    // Beyond 90 degrees the pitch goes to the flipped end on its own side, so 115 eases towards
    // 178, while -60 eases towards 0.
    if (localEulerAngles.x < -90.0f || localEulerAngles.x > 90.0f) {
        const float flipped = localEulerAngles.x > 90.0f ? kFlippedPitch : -kFlippedPitch;
        localEulerAngles.x += (flipped - localEulerAngles.x) * f;
        k2 = -1.0f;
    } else {
        k2 = 1.0f;
        localEulerAngles += (zero - localEulerAngles) * f;
    }
    Apply();
}

}  // namespace MyFramework
