#pragma once
/// Draws a mesh bent by a hierarchy of bone objects (tails, trunks, bodies that undulate). Each
/// vertex follows up to four bones by weight. Skinning runs on the CPU at draw time into a
/// mesh of its own (`Skin` bends it all on demand, for picking without a window). Lighter copies
/// of the shared mesh (`lighter`) are filled with their vertices bent and drawn while the mesh is
/// small on screen. With lighter copies only what a camera's plan picks is bent, the copy or the
/// whole mesh (see `MeshFiller`), and the draw's bounds come from the bones: each bone's share of
/// the bind-pose vertices, moved by the bone, holds every vertex it bends. Main thread only.

#include "engine/render/mesh_simplify.h"
#include "engine/render/renderer_component.h"
#include "engine/scene/ref.h"

#include <glm/mat4x3.hpp>

#include <array>
#include <optional>

namespace engine {

class Object;

struct BoneWeights {
    std::array<std::uint8_t, 4> bones{0, 0, 0, 0};  ///< indices into `bones`
    std::array<float, 4> weights{1.0f, 0.0f, 0.0f, 0.0f};
};

class SkinnedMeshRenderer : public RendererComponent, public MeshFiller {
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
    /// Bends every vertex for the bones' current poses.
    const Mesh& Skin();
    /// A new mesh of its own with the vertices bent for the bones' current poses (for a mesh
    /// collider that follows the bent shape); the shared mesh's tangents and extra texture sets
    /// come along.
    std::shared_ptr<Mesh> BakeMesh();

    void AppendDraws(DrawList& list) override;
    Sphere WorldSphere() const override;
    /// Bends the mesh a camera's plan picked for this frame's draw: one of the own lighter
    /// copies, or the whole mesh; each at most once a frame.
    void FillPicked(const Mesh& picked) override;

private:
    /// Makes this renderer's own lighter copies when `lighter` is new; false when there are none
    /// that fit the shared mesh.
    bool ReadyLighter();
    /// Fills an own lighter copy with its vertices bent: copied from the own mesh when `allBent`
    /// (every vertex of it is bent already), bent one by one otherwise.
    void FillLevel(std::size_t level, bool allBent);
    /// The bones' matrices from the bind pose to now, in this object's space.
    void MakePalette();
    /// Whether the vertex of weights `w` follows its `k`th bone: a weight above zero, on a bone
    /// the palette has.
    bool Follows(const BoneWeights& w, int k) const;
    /// Makes the renderer's own mesh, the shared mesh's copy that is bent, when it has none.
    void MakeOwnMesh();
    /// Vertex `v` of the shared mesh, bent by the palette.
    Vertex Bent(std::size_t v) const;
    /// Bends every vertex into the renderer's own mesh.
    void BendAll();
    /// Where the bent vertices lie, without bending them (see `boneShares`).
    Bounds BoundsFromBones();

    std::shared_ptr<Mesh> skinned;
    std::weak_ptr<Mesh> skinnedFrom;  ///< the shared mesh `skinned` was made from
    LighterMeshes skinnedLighter;
    std::shared_ptr<const LighterMeshes> filledFrom;  ///< the copies `skinnedLighter` was made for
    std::size_t sourcesNeeded = 0;  ///< bent vertices the copies read: one past their highest source
    /// What this frame's draw has bent so far: each own lighter copy, and the whole mesh.
    std::vector<bool> levelFilled;
    bool allBent = false;
    std::vector<glm::mat4x3> palette;
    std::optional<Bounds> bentBounds;  ///< where the bent vertices lie this frame, once known
    /// For each bone, the box of the bind-pose vertices it moves, and last one for the vertices
    /// no bone moves. Made again when the shared mesh, the weights or the bone count change
    /// (weights edited in place are followed with the next change of the shared mesh).
    struct BoneShare {
        Bounds box;
        bool used = false;
    };
    struct BoneShareKey {
        std::uint64_t mesh = 0;
        const BoneWeights* weights = nullptr;
        std::size_t weightCount = 0, boneCount = 0;
        bool operator==(const BoneShareKey&) const = default;
    };
    std::vector<BoneShare> boneShares;
    BoneShareKey boneSharesOf;
};

}  // namespace engine
