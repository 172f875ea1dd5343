/*
 * Copies part of the main camera's pose each late frame, its rotation to the object's active
 * children in one component and its position to the object itself in the other; without a main
 * camera nothing moves.
 */
#include "world/universe/face_camera.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"

namespace vantrel {

void FaceCamera::OnLateFrame() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    const glm::quat facing = camera->GetObject().transform.Rotation();
    for (engine::Object* child : GetObject().Children())
        if (child->ActiveSelf()) child->transform.SetRotation(facing);
}

void KeepAround::OnLateFrame() {
    engine::Camera* camera = engine::Camera::Main();
    if (camera == nullptr) return;
    GetObject().transform.SetPosition(camera->GetObject().transform.Position());
}

}  // namespace vantrel
