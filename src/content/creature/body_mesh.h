#pragma once
/// The creature body: a smooth, slightly barrel-shaped tube of rings closed by two rounded caps,
/// skinned to five bones from top to bottom, with the line layout the body deformer reads.
///
/// Mesh space (what the deformer expects): x across the body (half width 0.0075), y its
/// thickness, z along it: the top ring at z = 0, the bottom ring at z = -0.02, each cap 0.005
/// deep. The creature template scales it by 100 and turns z up, so a body of length 1 stands
/// 3 units tall and 1.5 wide. Deterministic; no GPU needed.

#include "creature/scene/body_deformer.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_simplify.h"
#include "engine/render/skinned_mesh_renderer.h"

#include <memory>
#include <vector>

namespace vantrel::content {

struct BodyMesh {
    std::shared_ptr<engine::Mesh> mesh;
    /// One per vertex: the two nearest of the five bones along the length.
    std::vector<engine::BoneWeights> weights;
    BodyModelParamaters model;
    /// The body's light copies for drawing it small, over subsets of the same vertices (so they
    /// follow every body's own shape and bend).
    std::shared_ptr<const engine::LighterMeshes> lighter;
};

inline constexpr int kBodyBones = 5;
inline constexpr float kBodyMeshScale = 100.0f;

/// The body mesh ("BodyModelParameters"); built once and shared.
const BodyMesh& CreatureBodyMesh();

}  // namespace vantrel::content
