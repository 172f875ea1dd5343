#pragma once
/// Draws a mesh bent by a hierarchy of bone objects (tails, trunks, bodies that undulate). Each
/// vertex follows up to four bones by weight. Skinning runs on the CPU at draw time into a
/// mesh of its own, so bent vertices are also there for picking without a window. Lighter copies
/// of the shared mesh (`lighter`) are filled from the bent vertices and drawn while the mesh is
/// small on screen.

#include "engine/render/mesh_simplify.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/ref.h"

#include <array>

namespace engine {

class Object;

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{0, 0, 0, 0};  ///< indices into `bones`
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

class SkinnedMeshRenderer : public RendererComponent {
public:
    SkinnedMeshRenderer() = default;
    SkinnedMeshRenderer(const SkinnedMeshRenderer& other);

    std::shared_ptr<Mesh> sharedMesh;      ///< the mesh in its bind pose, in this object's space
    std::vector<BoneWeights> weights;      ///< one per vertex of the shared mesh
    std::vector<Ref<Object>> bones;
    /// For each bone: from this object's space to the bone's space in the bind pose.
    std::vector<glm::mat4> bindPoses;
    /// Lighter copies of the shared mesh's shape over subsets of its vertices (see
    /// `LighterCopies`), shared between renderers of meshes with the same vertex order; or empty.
    std::shared_ptr<const LighterMeshes> lighter;

    /// Records the bones' current poses as the bind pose.
    void BindCurrentPose();
    /// Bends the vertices for the bones' current poses; called by `AppendDraws`.
    const Mesh& Skin();

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;

private:
    /// Fills this renderer's own lighter copies from the bent vertices; false when there are none
    /// that fit the shared mesh.
    bool FillLighter();

    std::shared_ptr<Mesh> skinned;
    LighterMeshes skinnedLighter;
    std::shared_ptr<const LighterMeshes> filledFrom;  ///< the copies `skinnedLighter` was made for
    std::vector<glm::mat4> palette;
};

}  // namespace engine
