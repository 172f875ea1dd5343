/*
 * Keeps a shared list of enabled cameras and converts between screen and world points. OnEnable
 * and OnDisable maintain the list, and All and Main read sorted copies of it. Both conversions
 * build a fresh CameraView from the object's transform, so they follow the camera's current pose
 * and settings.
 */
#include "engine/render/camera.h"

#include "engine/scene/object.h"

#include <glm/gtc/matrix_transform.hpp>

#include <algorithm>

namespace engine {
namespace {

std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cameras;
    return cameras;
}

}  // namespace

CameraView Camera::View() const {
    const Transform& transform = GetObject().transform;
    CameraView view;
    // Rotates first, then moves. The object's scale is left out, so it cannot distort the view.
    view.cameraToWorld = glm::translate(glm::mat4(1.0f), transform.Position()) * glm::mat4_cast(transform.Rotation());
    view.orthographic = orthographic;
    view.orthographicSize = orthographicSize;
    view.fieldOfView = fieldOfView;
    view.nearClip = nearClip;
    view.farClip = farClip;
    view.viewportRect = viewportRect;
    view.backgroundColour = backgroundColour;
    view.clear = clear;
    view.cullingMask = cullingMask;
    return view;
}

// Casts a ray through the pixel from the near to the far plane and cuts it at the wanted depth.
// Distance is measured along the view direction, not along the ray, so all pixels at one distance
// lie on a plane.
glm::vec3 Camera::ScreenToWorld(glm::vec2 pixel, float distance, glm::vec2 targetSize) const {
    CameraView view = View();
    glm::vec2 size = targetSize * glm::vec2(viewportRect.z, viewportRect.w);
    glm::vec2 origin = targetSize * glm::vec2(viewportRect.x, viewportRect.y);
    // Maps the viewport to -1..1: in a full 800 x 600 view, pixel (400, 300) becomes (0, 0).
    glm::vec2 ndc = (pixel - origin) / size * 2.0f - 1.0f;
    glm::mat4 inverse = glm::inverse(view.Projection(size.x / size.y) * view.View());
    glm::vec4 nearPoint = inverse * glm::vec4(ndc, -1.0f, 1.0f);
    glm::vec4 farPoint = inverse * glm::vec4(ndc, 1.0f, 1.0f);
    glm::vec3 a = glm::vec3(nearPoint) / nearPoint.w, b = glm::vec3(farPoint) / farPoint.w;
    glm::vec3 forward = view.Forward();
    float along = glm::dot(b - a, forward);
    // For near 0.3, far 1000 and distance 10, t is 9.7 / 999.7, about 0.0097.
    float t = along != 0.0f ? (distance - glm::dot(a - view.Position(), forward)) / along : 0.0f;
    return a + (b - a) * t;
}

glm::vec3 Camera::WorldToScreen(glm::vec3 world, glm::vec2 targetSize) const {
    CameraView view = View();
    glm::vec2 size = targetSize * glm::vec2(viewportRect.z, viewportRect.w);
    glm::vec2 origin = targetSize * glm::vec2(viewportRect.x, viewportRect.y);
    glm::vec4 clip = view.Projection(size.x / size.y) * view.View() * glm::vec4(world, 1.0f);
    // In perspective, clip.w is the depth in front, so a point behind the camera comes out
    // mirrored, with a negative z in the result.
    glm::vec2 ndc = glm::vec2(clip) / clip.w;
    return {origin + (ndc + 1.0f) * 0.5f * size, glm::dot(world - view.Position(), view.Forward())};
}

void Camera::OnEnable() { Registry().push_back(this); }

void Camera::OnDisable() {
    auto& cameras = Registry();
    cameras.erase(std::remove(cameras.begin(), cameras.end(), this), cameras.end());
}

std::vector<Camera*> Camera::All() {
    std::vector<Camera*> cameras = Registry();
    // The stable sort keeps cameras of equal depth in the order they were enabled.
    std::stable_sort(cameras.begin(), cameras.end(), [](const Camera* a, const Camera* b) { return a->depth < b->depth; });
    return cameras;
}

Camera* Camera::Main() {
    for (Camera* camera : All())
        if (!camera->targetTexture && !camera->renderOnRequest) return camera;
    return nullptr;
}

}  // namespace engine
