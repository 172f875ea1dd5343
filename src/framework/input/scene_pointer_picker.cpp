/*
 * Answers what lies under a screen position by asking the main camera and the physics of the world
 * that camera belongs to. Camera and screen size are fetched again for each pick, so nothing is
 * kept between calls. The 2D pick tests one point obtained through ScreenToWorld, while the 3D
 * pick casts a ray built from two unprojected points; both leave the UI layer out.
 */
#include "framework/input/scene_pointer_picker.h"

#include <glm/geometric.hpp>

#include "engine/physics2d/physics2d_world.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"

namespace MyFramework {
namespace {

/// Picks see every layer but the UI's, whose widgets answer pointers themselves.
std::uint32_t DefaultLayers() { return ~LayerMasks::UI; }

glm::vec2 ScreenSize() { return {static_cast<float>(MyScreen::width), static_cast<float>(MyScreen::height)}; }

}  // namespace

glm::vec3 ScenePointerPicker::ScreenToWorld(glm::vec2 screen) {
    const engine::Camera* camera = engine::Camera::Main();
    // With no camera the input comes back as it is: screen (300, 200) gives (300, 200, 0).
    if (camera == nullptr) return glm::vec3(screen, 0.0f);
    return camera->ScreenToWorld(screen, 0.0f, ScreenSize());
}

engine::Ref<engine::Object> ScenePointerPicker::First2D(glm::vec2 screen) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return {};
    engine::Physics2DWorld* physics = engine::Physics2DWorld::Of(camera->GetObject().GetWorld());
    if (physics == nullptr) return {};
    const glm::vec3 point = ScreenToWorld(screen);
    const auto collider = physics->OverlapPoint(glm::vec2(point), DefaultLayers());
    if (!collider) return {};
    return engine::Ref<engine::Object>(&collider->GetObject());
}

std::optional<PointerPicker::Hit> ScenePointerPicker::First3D(glm::vec2 screen, float maxDistance, int layerMask) {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return std::nullopt;
    // The ray from the near plane through the pointer.
    const glm::vec3 nearPoint = camera->ScreenToWorld(screen, camera->nearClip, ScreenSize());
    // The same pixel one unit deeper; the difference of the two points gives the ray its
    // direction.
    const glm::vec3 farPoint = camera->ScreenToWorld(screen, camera->nearClip + 1.0f, ScreenSize());
    const glm::vec3 direction = glm::normalize(farPoint - nearPoint);
    // The caller's mask can only narrow the pick: -1 becomes all 32 bits, and the AND then clears
    // the UI ones.
    const std::uint32_t mask = static_cast<std::uint32_t>(layerMask) & DefaultLayers();
    const auto hit = engine::Physics3D::Raycast(camera->GetObject().GetWorld(), nearPoint, direction, maxDistance, mask);
    if (!hit || !hit->collider) return std::nullopt;
    Hit result;
    result.object = engine::Ref<engine::Object>(&hit->collider->GetObject());
    result.point = hit->point;
    return result;
}

}  // namespace MyFramework
