#include "engine/render/draw_order.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// How much taller the view grows with each unit of depth. Every draw of a frame asks it with
/// the same field of view, so the last answer is kept.
float HeightPerDepth(float fieldOfView) {
    thread_local float asked = 0.0f, answer = 0.0f;
    if (fieldOfView != asked) {
        asked = fieldOfView;
        answer = 2.0f * std::tan(glm::radians(fieldOfView) * 0.5f);
    }
    return answer;
}

/// The height the view shows at the sphere's depth, in world units.
float ViewHeightAt(const Sphere& sphere, const CameraView& camera) {
    if (camera.orthographic) return camera.orthographicSize * 2.0f;
    float depth = std::max(glm::dot(sphere.centre - camera.Position(), camera.Forward()), camera.nearClip);
    return depth * HeightPerDepth(camera.fieldOfView);
}

}  // namespace

ScreenBox BoxOnScreen(const Sphere& sphere, const CameraView& camera, const glm::mat4& viewProjection, float aspect) {
    glm::vec4 clip = viewProjection * glm::vec4(sphere.centre, 1.0f);
    float viewHeight = ViewHeightAt(sphere, camera);
    if (sphere.radius < 0.0f || clip.w <= 0.0f || viewHeight <= 0.0f) return {};
    glm::vec2 centre = glm::vec2(clip) / clip.w;
    float halfHeight = 2.0f * sphere.radius / viewHeight;
    glm::vec2 half(halfHeight / std::max(aspect, 1e-6f), halfHeight);
    return {centre - half, centre + half};
}

float PixelsAcross(const Sphere& sphere, const CameraView& camera, float viewportHeight) {
    float viewHeight = ViewHeightAt(sphere, camera);
    return viewHeight > 0.0f ? 2.0f * sphere.radius / viewHeight * viewportHeight : viewportHeight;
}

}  // namespace engine
