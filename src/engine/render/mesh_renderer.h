#pragma once
/// Draws a mesh with a material at its object's pose. The mesh is shared and may be edited.
/// A renderer may also hold a lighter copy of its mesh, drawn while the object is small on
/// screen (see `kSmallMeshPixels`): many small things cost what their vertices cost.

#include "engine/render/renderer_component.h"

namespace engine {

class MeshRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;
    /// The same shape with fewer vertices, or empty.
    std::shared_ptr<Mesh> smallMesh;

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;
};

/// Draws a mesh whose shader places it on the whole screen (water, backgrounds): never culled.
class BackdropRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override { return {glm::vec3(0.0f), -1.0f}; }
};

}  // namespace engine
