#pragma once
/// Draws a mesh with a material at its object's pose. The mesh is shared and may be edited.
/// A renderer may also hold lighter copies of its mesh, drawn while the object is small on
/// screen: many small things cost what their triangles cost.

#include "engine/render/mesh_simplify.h"
#include "engine/render/renderer_component.h"

namespace engine {

class MeshRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;
    /// Lighter copies of the same shape for drawing it small (see `LighterCopies`), or empty.
    std::shared_ptr<const LighterMeshes> lighter;

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;

private:
    /// The last sphere worked out, and what it was worked out for: the frame's visibility test
    /// asks again after the draws were added, mostly with nothing moved in between.
    struct KeptSphere {
        Sphere sphere;
        const Mesh* mesh = nullptr;
        std::uint64_t meshRevision = 0;
        std::uint64_t transformChanges = 0;
    };
    mutable KeptSphere kept;
    bool Holds(const KeptSphere& sphere) const;
};

/// Draws a mesh whose shader places it on the whole screen (water, backgrounds): never culled.
class BackdropRenderer : public RendererComponent {
public:
    std::shared_ptr<Mesh> mesh;

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override { return {glm::vec3(0.0f), -1.0f}; }
};

}  // namespace engine
