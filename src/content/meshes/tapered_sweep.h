#pragma once
/// A tapered sweep: a circle moved along a path, its radius changing along the way. Gives tails,
/// trunks, tentacles, stalks and horns. Path and radii have one entry per ring; a radius of 0 at
/// an end closes it to a point. Frames are carried along the path without twisting; normals
/// follow the taper, so it shades smoothly. uv is (around 0..1, along 0..1). No GPU needed.

#include "engine/render/mesh.h"

#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

#include <memory>
#include <span>

namespace vantrel::content {

std::shared_ptr<engine::Mesh> TaperedSweep(std::span<const glm::vec3> path, std::span<const float> radii, int sides,
                                           glm::vec4 colour = glm::vec4(1.0f));

}  // namespace vantrel::content
