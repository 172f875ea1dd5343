#pragma once
/// The one vertex layout of every mesh, sprite and particle, so that any of them can share a batch.

#include <glm/vec2.hpp>
#include <glm/vec3.hpp>
#include <glm/vec4.hpp>

namespace engine {

struct Vertex {
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f, 0.0f, -1.0f};  ///< towards a camera that looks along +z
    glm::vec4 colour{1.0f};
    glm::vec2 uv{0.0f};
};

/// Attribute locations used by every shader (see assets/shaders/common.glsl).
enum VertexAttribute : unsigned { kAttributePosition = 0, kAttributeNormal = 1, kAttributeColour = 2, kAttributeUv = 3 };

}  // namespace engine
