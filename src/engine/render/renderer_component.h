#pragma once
/// The base of every component that draws: mesh, skinned mesh, sprite, particles, backdrop. It
/// holds the material and the sorting order, registers itself with the render system while it
/// runs, and gives the frame its draws through `AppendDraws`. Nothing here needs a GL context:
/// GPU copies are made when a camera actually draws. Visibility callbacks (OnBecameVisible /
/// OnBecameInvisible) go to the object's components when a camera starts or stops seeing it.

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// How a camera will draw the draws being collected.
struct CameraDraw {
    CameraView view;
    glm::mat4 viewProjection{1.0f};  ///< at the aspect of the camera's viewport on its target
    float viewportHeight = 0.0f;     ///< the viewport's height in pixels
};

class RendererComponent : public Component {
public:
    std::shared_ptr<Material> material;
    int sortingOrder = 0;  ///< after the queue: higher draws later (on top)

    /// Adds this frame's draws. `list` keeps pointers to the mesh and material until drawn.
    virtual void AppendDraws(DrawList& list) = 0;
    /// The world-space sphere around what it draws, for visibility; radius < 0 means everywhere.
    virtual Sphere WorldSphere() const = 0;

    /// Seen by a camera in the last drawn frame.
    bool IsVisible() const { return visible; }

    void OnEnable() override;
    void OnDisable() override;

    /// Every renderer running now, in the order they started (main thread only).
    static const std::vector<RendererComponent*>& All();

    /// The render system's collecting of one frame's draws. Renderers that prepare for each
    /// camera (see `PrepareForCameras`) wait for it to learn the cameras, which are only known
    /// once every renderer has added its draws. Main thread only; nests.
    class Collecting {
    public:
        Collecting();
        ~Collecting();
        Collecting(const Collecting&) = delete;
        Collecting& operator=(const Collecting&) = delete;
        /// Lets the waiting renderers prepare for the cameras that will draw; once.
        void PrepareForCameras(std::span<const CameraDraw> cameras);

    private:
        friend class RendererComponent;
        Collecting* outer;
        std::vector<Ref<RendererComponent>> waiting;  ///< a renderer may go while others add draws
    };

protected:
    /// For `AppendDraws`: while the render system collects, asks for `PrepareForCameras` once the
    /// cameras are known and returns true. Otherwise returns false: any camera may draw the
    /// draws, so prepare for all of them now.
    bool PrepareWhenCamerasKnown();
    /// Called after every renderer added its draws, with the cameras that will draw them, when
    /// `PrepareWhenCamerasKnown` asked for it. Nothing by default.
    virtual void PrepareForCameras(std::span<const CameraDraw> cameras);

    RendererComponent() = default;
    RendererComponent(const RendererComponent& other)
        : Component(other), material(other.material), sortingOrder(other.sortingOrder) {}

private:
    friend class RenderSystem;
    bool visible = false;
};

}  // namespace engine
