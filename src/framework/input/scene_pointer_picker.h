#pragma once
/// The pointer picks of a running scene: the main camera turns the pointer into a world point or
/// a ray, the scene's 2D physics finds the collider at the point and its 3D colliders the first
/// one along the ray. Install it with `InputManager::SetPointerPicker` once the engine runs; with
/// no main camera nothing is under a pointer. Main thread only.

#include "framework/input/pointer_picker.h"

namespace MyFramework {

class ScenePointerPicker final : public PointerPicker {
public:
    engine::Ref<engine::Object> First2D(glm::vec2 screen) override;
    std::optional<Hit> First3D(glm::vec2 screen, float maxDistance, int layerMask) override;
    glm::vec3 ScreenToWorld(glm::vec2 screen) override;
};

}  // namespace MyFramework
