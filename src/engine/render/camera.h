#pragma once
/// A camera component: draws what it sees of the scene each frame, into the window or into a
/// render texture, looking along its object's +z axis. Cameras draw in order of `depth` (lower
/// first), so an overlay camera with `clear = DepthOnly` draws over the main one. A camera sees
/// the layers set in its culling mask.

#include "engine/render/camera_view.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

#include <memory>
#include <vector>

namespace engine {

class Camera : public Component {
public:
    bool orthographic = true;
    float orthographicSize = 5.0f;  ///< half the view's height, world units
    float fieldOfView = 60.0f;      ///< vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    glm::vec4 viewportRect{0.0f, 0.0f, 1.0f, 1.0f};
    glm::vec4 backgroundColour{0.05f, 0.2f, 0.3f, 1.0f};
    ClearFlags clear = ClearFlags::Colour;
    std::uint32_t cullingMask = 0xFFFFFFFFu;
    float depth = 0.0f;
    std::shared_ptr<RenderTexture> targetTexture;  ///< null: the window
    /// When above 0, the render texture is blurred by this many texels after the camera draws:
    /// soft backdrops and out-of-focus layers.
    float blurRadius = 0.0f;
    /// When set, the camera draws only in the frames after `RenderOnce` was called (a photograph
    /// into its texture), not every frame.
    bool renderOnRequest = false;

    /// Asks an on-request camera to draw once, at the end of this frame.
    void RenderOnce() { renderRequested = true; }
    /// Whether the camera draws in this frame: always, or once when asked.
    bool DrawsThisFrame() const { return !renderOnRequest || renderRequested; }
    /// Called by the renderer once the camera has drawn: the request is used up.
    void Drawn() { renderRequested = false; }

    /// The view for this frame, from the object's world position and rotation.
    CameraView View() const;

    /// Screen point in pixels (y up, from the lower left) to a world point at `distance` in
    /// front of the camera, for a target of the given size.
    glm::vec3 ScreenToWorld(glm::vec2 pixel, float distance, glm::vec2 targetSize) const;
    /// World point to a screen point in pixels (y up) and its distance in front.
    glm::vec3 WorldToScreen(glm::vec3 world, glm::vec2 targetSize) const;

    void OnEnable() override;
    void OnDisable() override;

    /// Running cameras, by depth.
    static std::vector<Camera*> All();
    /// The running camera of least depth that draws to the window every frame, or null.
    static Camera* Main();

private:
    bool renderRequested = false;
};

}  // namespace engine
