/*
 * Moves and sizes cameras from per-frame state. The follower and the orbit take their reference
 * from the target in OnEnable: an offset for the one, a fixed centre half a unit above the target
 * for the other. After that the follower tracks the moving target, while the orbit keeps its
 * stored centre. The viewport sizing keeps its camera and height in statics, so the component that
 * started last decides which camera SetF resizes.
 */
#include "framework/input/cameras_followers.h"

#include "engine/input/input_system.h"
#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace MyFramework {

namespace {

float FrameTime() { return static_cast<float>(engine::Runtime::Current().Time().DeltaTime()); }

constexpr float kWheelStep = 0.1f;
constexpr float kWheelIdle = 0.05f;
constexpr float kOrbitDegrees = 180.0f;

}  // namespace

// The cap at 1 keeps a long frame from overshooting: at rate 10, a 0.02 s frame gives 0.2 and a
// 0.5 s frame gives 1, which lands on the goal.
float camera_follow::Step(float rate, float frameTime) { return std::clamp(rate * frameTime, 0.0f, 1.0f); }

void CameraSize::Resize() {
    if (cam) cam->viewportRect = {0.0f, 0.0f, 1.0f, f};
}

void CameraSize::SetF(float a) {
    f = a;
    Resize();
}

void CameraSize::OnStart() {
    cam = GetObject().GetComponent<engine::Camera>();
    Resize();
}

void Camcon::OnEnable() {
    if (cel) sdvig = cel->transform.Position() - GetObject().transform.Position();
}

void Camcon::OnFrame() {
    if (!cel) return;
    auto& transform = GetObject().transform;
    const glm::vec3 position = transform.Position();
    const float a = camera_follow::Step(kFollowRate, FrameTime());
    transform.SetPosition(position + (cel->transform.Position() - sdvig - position) * a);
}

void CameraMovement::OnEnable() {
    if (target) targetPosition = target->transform.Position() + glm::vec3(0.0f, 0.5f, 0.0f);
}

glm::vec3 CameraMovement::ViewportPoint(glm::vec2 screen) const {
    const float w = MyScreen::width > 0 ? static_cast<float>(MyScreen::width) : 1.0f;
    const float h = MyScreen::height > 0 ? static_cast<float>(MyScreen::height) : 1.0f;
    return {screen.x / w, screen.y / h, 0.0f};
}

void CameraMovement::OnFrame() {
    auto* input = engine::InputSystem::Current();
    const float w = input ? input->State().Axis("Mouse ScrollWheel") : 0.0f;
    // Zoom moves one unit per frame however far the wheel turned, and stops at distance 1.
    if (w > kWheelStep) distanceToTarget = std::max(distanceToTarget - 1.0f, 1.0f);
    if (w < -kWheelStep) distanceToTarget += 1.0f;
    // A press only records where the drag starts. Without the return, the view would turn by the
    // gap between the last drag's end and this press.
    if (InputManager::IsTouchDown()) {
        mousePosition = InputManager::MousePosition();
        previousPosition = ViewportPoint(mousePosition);
        return;
    }
    const bool held = input && input->State().MouseHeld(engine::MouseButton::Left);
    if (std::fabs(w) <= kWheelIdle && !held) return;
    // While the button is up, the old position stays, so v equals previousPosition and a wheel
    // zoom does not turn the camera.
    if (held) mousePosition = InputManager::MousePosition();
    const glm::vec3 v = ViewportPoint(mousePosition);
    if (!cam) return;
    auto& transform = cam->GetObject().transform;
    transform.SetPosition(targetPosition);
    // A drag of half the screen height turns the pitch by 0.5 * 180 = 90 degrees.
    const glm::quat pitch = glm::angleAxis(glm::radians((previousPosition.y - v.y) * kOrbitDegrees), glm::vec3(1, 0, 0));
    const glm::quat yaw = glm::angleAxis(glm::radians((previousPosition.x - v.x) * -kOrbitDegrees), glm::vec3(0, 1, 0));
    // Yaw on the left turns about the world's up axis and pitch on the right about the camera's
    // own x axis, which keeps the two from adding roll.
    transform.SetRotation(yaw * transform.Rotation() * pitch);
    // Comes after the rotation because Forward must already point along the new view.
    transform.SetPosition(targetPosition - transform.Forward() * distanceToTarget);
    previousPosition = v;
}

}  // namespace MyFramework
