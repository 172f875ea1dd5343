#pragma once
/// Three small camera helpers of the scenes:
/// - `CameraSize` sets the viewport height of its camera (a fraction of the screen);
/// - `Camcon` (camera control) follows a target with the offset it had when enabled, smoothed;
/// - `CameraMovement` orbits a target with the mouse and zooms with the wheel.
/// World units and degrees. Main thread only.

#include "engine/render/camera.h"
#include "engine/scene/component.h"

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

namespace MyFramework {

class CameraSize : public engine::Component {
public:
    static inline engine::Ref<engine::Camera> cam;
    /// The viewport's height as a fraction of the screen.
    static inline float f = 1.0f;

    static void Resize();
    static void SetF(float a);
    void OnStart() override;
};

class Camcon : public engine::Component {
public:
    static constexpr float kFollowRate = 10.0f;
    engine::Ref<engine::Object> cel;  ///< the target
    glm::vec3 sdvig{0.0f};            ///< offset from the camera to the target

    void OnEnable() override;
    void OnFrame() override;
};

namespace camera_follow {
/// The share of the remaining distance covered this frame: clamp(rate x frame time, 0, 1).
float Step(float rate, float frameTime);
}  // namespace camera_follow

class CameraMovement : public engine::Component {
public:
    engine::Ref<engine::Camera> cam;
    engine::Ref<engine::Object> target;
    float distanceToTarget = 10.0f;
    glm::vec3 previousPosition{0.0f};  ///< viewport point
    glm::vec2 mousePosition{0.0f};     ///< screen pixels
    glm::vec3 targetPosition{0.0f};

    void OnEnable() override;
    void OnFrame() override;

private:
    glm::vec3 ViewportPoint(glm::vec2 screen) const;
};

}  // namespace MyFramework
