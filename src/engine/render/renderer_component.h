#pragma once
/// The base of every component that draws: mesh, skinned mesh, sprite, particles, backdrop. It
/// holds the material and the sorting order, registers itself with the render system while it
/// runs, and gives the frame its draws through `AppendDraws`. Nothing here needs a GL context:
/// GPU copies are made when a camera actually draws. Visibility callbacks (OnBecameVisible /
/// OnBecameInvisible) go to the object's components when a camera starts or stops seeing it.

#include "engine/render/draw_list.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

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

protected:
    RendererComponent() = default;
    RendererComponent(const RendererComponent& other)
        : Component(other), material(other.material), sortingOrder(other.sortingOrder) {}

private:
    friend class RenderSystem;
    bool visible = false;
};

}  // namespace engine
