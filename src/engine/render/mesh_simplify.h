#pragma once
/// Lighter copies of meshes for drawing small on screen. A thing a few dozen pixels across
/// costs what its triangles cost, and most of them cover less than a pixel; each copy keeps the
/// shape within a chosen error and drops the rest.
///
/// A copy is made of a subset of the original's vertices, unchanged (position, normal, colour
/// and uv), so it shades like the original and a skinned mesh can refill it from its bent
/// vertices through `sourceVertex`. Deterministic; no GPU needed.
///
/// The copies come from meshoptimizer's edge collapse over one vertex per place, so seams and
/// poles collapse too; a triangle that a collapse turned over is left out. Each copy knows below
/// how many pixels across its error stays within what its owner allows (a pixel or so), and the
/// frame's plan picks the lightest that may stand in (`FramePlanner`). meshoptimizer was chosen
/// over a simplifier of our own: its quadric collapse keeps silhouettes well at the error a few
/// dozen pixels allow.

#include "engine/render/mesh.h"

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace engine {

struct LighterMesh {
    std::shared_ptr<Mesh> mesh;
    std::vector<std::uint32_t> sourceVertex;  ///< for each vertex of `mesh`, its index in the original
    /// The largest distance the copy's surface moves from the original's, as a fraction of the
    /// original's size (its largest extent).
    float error = 0.0f;
    /// Drawn instead of the original while that is fewer pixels across than this.
    float belowPixels = 0.0f;
};

/// Copies of one mesh from the heaviest to the lightest, each used below fewer pixels.
using LighterMeshes = std::vector<LighterMesh>;

/// The lightest copy of `mesh` whose surface stays within `maxError` (a fraction of the mesh's
/// largest extent) of the original, drawn while that error is at most `pixelError` pixels on
/// screen. Gives no mesh when that saves less than a quarter of the triangles, or for an empty
/// or broken mesh.
LighterMesh SimplifyMesh(const Mesh& mesh, float maxError, float pixelError);

/// A copy for each of `errors` (growing), each kept only when it is a quarter lighter than the
/// copy before it.
LighterMeshes LighterCopies(const Mesh& mesh, std::span<const float> errors, float pixelError);

/// The mesh to draw for something `pixels` across: the lightest copy that may stand in, or
/// `original`.
const Mesh* MeshForPixels(const Mesh& original, const LighterMeshes* lighter, float pixels);

}  // namespace engine
