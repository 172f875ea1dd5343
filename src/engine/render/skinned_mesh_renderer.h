#pragma once
/// Draws a mesh bent by a hierarchy of bone objects (tails, trunks, bodies that undulate). Each
/// vertex follows up to four bones by weight. Skinning runs on the CPU at draw time into a
/// mesh of its own, so bent vertices are also there for picking without a window.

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

    /// Records the bones' current poses as the bind pose.
    void BindCurrentPose();
    /// Bends the vertices for the bones' current poses; called by `AppendDraws`.
    const Mesh& Skin();

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;

private:
    std::shared_ptr<Mesh> skinned;
};

}  // namespace engine
