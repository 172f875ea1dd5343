#pragma once
/// What the pointer facade needs of the cameras and the physics to find the object under a
/// pointer. The layer that owns the main camera and the physics worlds fills it in at start
/// (`InputManager::SetPointerPicker`); without one, nothing is ever under a pointer. Main thread.

#include <optional>

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

#include "engine/scene/object.h"
#include "engine/scene/ref.h"

namespace MyFramework {

class PointerPicker {
public:
    struct Hit {
        engine::Ref<engine::Object> object;  ///< the collider's object
        engine::Ref<engine::Object> body;    ///< the rigid body's object, when the collider has one
        glm::vec3 point{0.0f};
    };

    virtual ~PointerPicker() = default;
    /// The object of the first 2D collider on the default ray-cast layers at the main camera's
    /// world point of `screen` (screen depth 0).
    virtual engine::Ref<engine::Object> First2D(glm::vec2 screen) = 0;
    /// The first 3D collider on `layerMask` hit by the main camera's ray through `screen`
    /// within `maxDistance` (infinity: unlimited).
    virtual std::optional<Hit> First3D(glm::vec2 screen, float maxDistance, int layerMask) = 0;
    /// The main camera's world point of `screen` at screen depth 0.
    virtual glm::vec3 ScreenToWorld(glm::vec2 screen) = 0;
};

/// Every layer.
constexpr int kAllLayers = ~0;

}  // namespace MyFramework
