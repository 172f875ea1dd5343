#include "editor/scene/pointer_pick.h"

#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "framework/core/layer_masks.h"
#include "framework/core/my_screen.h"
#include "framework/input/input_manager.h"

#include <algorithm>

namespace vantrel::editor {
namespace {

glm::vec2 ScreenSize() {
    return {static_cast<float>(MyFramework::MyScreen::width), static_cast<float>(MyFramework::MyScreen::height)};
}

}  // namespace

void MouseButton::OnStart() {
    push = false;
    up = false;
    touch = false;
}

void MouseButton::OnFrame() {
    push = false;
    up = false;
    if (touchId == -1) {
        touchId = MyFramework::InputManager::GetTouchDownId(true);
        if (touchId != -1) Press();
    }
    if (touchId != -1 && MyFramework::InputManager::IsTouchUp(touchId)) {
        touchId = -1;
        up = true;
        touch = false;
    }
}

void MouseButton::Press() {
    touch = true;
    pos = MyFramework::InputManager::GetTouchPosition(touchId);
    hits.clear();
    if (engine::Camera* camera = engine::Camera::Main()) {
        const engine::Ray3D ray = engine::Physics3D::ScreenPointToRay(*camera, pos, ScreenSize());
        rayOrigin = ray.origin;
        rayDirection = ray.direction;
        // Nearest first: a second press on the same spot goes one object deeper.
        for (const engine::RaycastHit3D& hit : engine::Physics3D::RaycastAll(camera->GetObject().GetWorld(), ray))
            if (engine::Collider* collider = hit.collider.TryGet()) hits.emplace_back(&collider->GetObject());
        // A part sits on the body, partly sunk in it and among the body's handles: where the ray
        // meets them all, the part is what the player sees and means, so the parts come first
        // (a second press still reaches what lies under them).
        std::stable_partition(hits.begin(), hits.end(), [](const engine::Ref<engine::Object>& hit) {
            return hit && hit->Layer() == MyFramework::LayerMasks::kPartCreature;
        });
    }
    if (hits.empty()) {
        lastObj.Reset();
        obj.Reset();
        touch = false;
        return;
    }
    push = true;
    if (!lastObj) {
        obj = lastObj = firstObj = hits.front();
        return;
    }
    obj = lastObj = hits[NextInStack(hits, lastObj)];
}

std::size_t MouseButton::NextInStack(const std::vector<engine::Ref<engine::Object>>& hits,
                                     const engine::Ref<engine::Object>& last) {
    const auto found = std::find(hits.begin(), hits.end(), last);
    if (found == hits.end() || found + 1 == hits.end()) return 0;
    return static_cast<std::size_t>(found - hits.begin()) + 1;
}

}  // namespace vantrel::editor
