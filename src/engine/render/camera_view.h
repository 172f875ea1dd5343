#pragma once
/// What a camera needs to draw: where it is, how it projects, where on the target it draws, what
/// it clears to and which layers it sees. Space is left-handed with y up; a camera looks along its
/// +z axis; screen y points up. A plain value: the Camera component fills one each frame.

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>
#include <glm/ext/vector_int4.hpp>

#include <cstdint>

namespace engine {

enum class ClearFlags { Colour, DepthOnly, Nothing };

struct CameraView {
    glm::mat4 cameraToWorld{1.0f};
    bool orthographic = false;
    float orthographicSize = 5.0f;  ///< half the view's height, in world units
    float fieldOfView = 60.0f;      ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};  ///< x, y, width, height as fractions of the target
    glm::vec4 backgroundColour{0.0f, 0.0f, 0.0f, 1.0f};
    ClearFlags clear = ClearFlags::Colour;
    std::uint32_t cullingMask = 0xFFFFFFFFu;  ///< bit n: the camera sees layer n

    glm::mat4 View() const;
    glm::mat4 Projection(float aspect) const;
    glm::vec3 Position() const { return glm::vec3(cameraToWorld[3]); }
    glm::vec3 Forward() const;
    bool SeesLayer(int layer) const { return layer >= 0 && layer < 32 && (cullingMask >> layer & 1u); }
    /// Where the camera draws on a target of `width` x `height` pixels, rounded to whole pixels:
    /// x, y, width, height.
    glm::ivec4 ViewportPixels(int width, int height) const;
};

}  // namespace engine
