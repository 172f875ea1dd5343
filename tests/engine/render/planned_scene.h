#pragma once
// The small scene the frame planner's tests look at: a box and an orthographic camera that sees
// it from ten units away.

#include "engine/render/frame_planner.h"

#include <glm/gtc/matrix_transform.hpp>

#include <vector>

namespace engine::planned_scene {

/// A small box, 0.4 x 0.2 x 0.2 units: about 20 pixels across on a 360-pixel-high view of 10 units.
inline Mesh Box() {
    std::vector<Vertex> vertices;
    for (int i = 0; i < 8; ++i) vertices.push_back(Vertex{{i & 1 ? 0.2f : -0.2f, i & 2 ? 0.1f : -0.1f, i & 4 ? 0.1f : -0.1f}});
    return Mesh(vertices, {0, 1, 3, 0, 3, 2, 4, 6, 7, 4, 7, 5});
}

/// An orthographic camera 10 units high, ten units back along z from the origin.
inline CameraView Camera() {
    CameraView camera;
    camera.orthographic = true;
    camera.orthographicSize = 5.0f;
    camera.cameraToWorld = glm::translate(glm::mat4(1.0f), glm::vec3(0, 0, -10));
    return camera;
}

}  // namespace engine::planned_scene
