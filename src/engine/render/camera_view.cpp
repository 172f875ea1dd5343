/*
 * Derives matrices and the pixel rectangle from a camera's plain values.
 */
#include "engine/render/camera_view.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

#include <cmath>

namespace engine {

glm::mat4 CameraView::View() const { return glm::inverse(cameraToWorld); }

glm::ivec4 CameraView::ViewportPixels(int width, int height) const {
    // Rounds to nearest: 0.25 of 1023 gives 256, not 255.
    auto pixels = [](float fraction, int size) { return int(std::lround(fraction * float(size))); };
    return {pixels(viewportRect.x, width), pixels(viewportRect.y, height), pixels(viewportRect.z, width), pixels(viewportRect.w, height)};
}

// Aspect is width over height. An orthographic size of 5 at aspect 1.6 shows 16 x 10 units. Both
// forms map depth to -1..1, which Camera::ScreenToWorld relies on.
glm::mat4 CameraView::Projection(float aspect) const {
    if (orthographic) {
        float halfHeight = orthographicSize;
        float halfWidth = halfHeight * aspect;
        return glm::orthoLH_NO(-halfWidth, halfWidth, -halfHeight, halfHeight, nearClip, farClip);
    }
    return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
}

glm::vec3 CameraView::Forward() const { return glm::normalize(glm::vec3(cameraToWorld[2])); }

}  // namespace engine
