/*
 * Reads and writes object positions, with or without a rect transform, measures model meshes, and
 * holds a 3D model in front of a widget. `SetLocalPositionOf` carries the choice between anchored
 * and transform position for `SendFarAway` and `FrameOn`. `WidgetModel::Place` goes from the
 * widget's canvas point to screen pixels and from there through the camera to a world pose. It
 * works the pose out afresh on every late frame, so other changes to the model's world pose do not
 * last.
 */
#include "editor/menus/widget_place.h"

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/skinned_mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"

#include <cmath>

#include <glm/geometric.hpp>

namespace vantrel::editor {

glm::vec3 LocalPositionOf(const engine::Object& object) {
    if (auto rect = object.GetComponent<engine::ui::RectTransform>()) {
        return {rect->anchoredPosition.x, rect->anchoredPosition.y, object.transform.LocalPosition().z};
    }
    return object.transform.LocalPosition();
}

void SetLocalPositionOf(engine::Object& object, glm::vec3 position) {
    if (auto rect = object.GetComponent<engine::ui::RectTransform>()) {
        rect->anchoredPosition = {position.x, position.y};
        glm::vec3 local = object.transform.LocalPosition();
        // The transform's own x and y are written back unchanged, because a widget's x and y live
        // in the anchored position; z is written only when it differs.
        if (local.z != position.z) object.transform.SetLocalPosition({local.x, local.y, position.z});
        return;
    }
    object.transform.SetLocalPosition(position);
}

void SendFarAway(engine::Object& object) {
    if (object.GetComponent<engine::ui::RectTransform>()) {
        SetLocalPositionOf(object, kFarAway);
    } else {
        object.transform.SetPosition(kFarAway);
    }
}

std::optional<engine::Bounds> ModelMeshBox(engine::Object& model) {
    const glm::mat4 toModel = model.transform.WorldToLocal();
    std::optional<engine::Bounds> box;
    const auto add = [&](const engine::Object& at, const engine::Mesh* mesh) {
        if (mesh == nullptr || mesh->Vertices().empty()) return;
        // Each mesh box goes from mesh space through the world into the model's space, so children
        // with different places and turns can be compared.
        const engine::Bounds bounds = mesh->LocalBounds().Transformed(toModel * at.transform.LocalToWorld());
        // The first mesh seeds the box, so the origin is not drawn in by default: one mesh from x
        // 2 to 3 gives 2 to 3, not 0 to 3.
        if (!box) box = bounds;
        box->min = glm::min(box->min, bounds.min);
        box->max = glm::max(box->max, bounds.max);
    };
    for (const auto& renderer : model.GetComponentsInChildren<engine::MeshRenderer>())
        add(renderer->GetObject(), renderer->mesh.get());
    for (const auto& renderer : model.GetComponentsInChildren<engine::SkinnedMeshRenderer>())
        add(renderer->GetObject(), renderer->sharedMesh.get());
    return box;
}

void FrameOn(engine::Object& object, engine::Object& parent) {
    object.SetParent(&parent, false);
    // Position and rotation are reset after the parent is set, since both are relative to it. The
    // scale is not touched.
    SetLocalPositionOf(object, {0, 0, 0});
    object.transform.SetLocalEulerAngles({0, 0, 0});
}

namespace {

/// The nearest widget at or above `object`, and the canvas it belongs to.
struct Host {
    engine::ui::RectTransform* widget = nullptr;
    engine::ui::Canvas* canvas = nullptr;
};

Host FindHost(const engine::Object& object) {
    Host host;
    // The walk starts at the parent, so a rect transform on `object` itself is not taken as the
    // host. The widget is tested before the canvas on each level, so the canvas's own object can
    // be the widget too. Either pointer may stay null.
    for (engine::Object* at = object.Parent(); at != nullptr; at = at->Parent()) {
        if (!host.widget) {
            if (auto rect = at->GetComponent<engine::ui::RectTransform>()) host.widget = rect.TryGet();
        }
        if (auto canvas = at->GetComponent<engine::ui::Canvas>()) {
            host.canvas = canvas.TryGet();
            break;
        }
    }
    return host;
}

}  // namespace

glm::vec2 ScreenPointOf(const engine::Object& object) {
    if (auto rect = object.GetComponent<engine::ui::RectTransform>()) {
        // A widget with no canvas above it drops out of this loop and is projected by the main
        // camera like a plain object.
        for (engine::Object* at = object.Parent(); at != nullptr; at = at->Parent()) {
            if (auto canvas = at->GetComponent<engine::ui::Canvas>()) return rect->CanvasRect().Centre() * canvas->ScaleFactor();
        }
    }
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) return {0, 0};
    glm::vec3 screen = camera->WorldToScreen(object.transform.Position(), glm::vec2(engine::ui::Canvas::ScreenSize()));
    return {screen.x, screen.y};
}

void WidgetModel::Place() {
    Host host = FindHost(GetObject());
    if (!host.widget || !host.canvas) return;
    engine::Camera* camera = host.canvas->mode == engine::ui::CanvasMode::CameraSpace ? host.canvas->camera.TryGet()
                                                                                      : engine::Camera::Main();
    if (!camera) return;
    const glm::vec2 target = glm::vec2(engine::ui::Canvas::ScreenSize());
    const float pixelsPerUnit = host.canvas->ScaleFactor();
    const engine::ui::UiPlacement& placement = host.widget->Placement();
    const glm::vec2 centre = host.widget->CanvasRect().Centre() + glm::vec2(offset) * placement.scale;
    // With a plane distance of 10 and a lift of 0.5 the model stands 9.5 units from the camera.
    // The floor of 0.01 keeps it in front of the camera when the lift exceeds the plane distance.
    const float distance = std::max(host.canvas->planeDistance - lift, 0.01f);
    const glm::vec3 at = camera->ScreenToWorld(centre * pixelsPerUnit, distance, target);
    // A second point one canvas unit to the right, at the same depth, shows how long a canvas unit
    // is in the world there.
    const glm::vec3 beside = camera->ScreenToWorld(centre * pixelsPerUnit + glm::vec2(pixelsPerUnit, 0), distance, target);
    const float worldPerUnit = glm::length(beside - at);
    // Points that coincide would mean a division by zero, so the world x axis stands in.
    const glm::vec3 along = worldPerUnit > 0.0f ? (beside - at) / worldPerUnit : glm::vec3(1, 0, 0);
    // With `unitSize` 60, 0.01 world units per canvas unit and a widget scale of 1, the model is
    // scaled by 0.6.
    const float size = unitSize * worldPerUnit * placement.scale.x;
    const glm::quat facing = camera->GetObject().transform.Rotation() * engine::EulerToRotation(euler);
    GetObject().transform.SetWorldPose(at + along * worldShiftX, facing, glm::vec3(size));
}

void WidgetModel::OnLateFrame() { Place(); }

}  // namespace vantrel::editor
