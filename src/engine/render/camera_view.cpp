#include "engine/render/camera_view.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/matrix.hpp>

namespace engine {

glm::mat4 CameraView::View() const { return glm::inverse(cameraToWorld); }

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
