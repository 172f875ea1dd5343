#pragma once
/// A sphere of rings and segments around the y axis, smooth-shaded, with one vertex at each
/// pole and the seam column doubled so that the texture wraps once; the pairs of seam vertices
/// that share a place are listed, for code that moves vertices and must keep the seam closed.
/// uv is (turn 0..1, height 0..1). Deterministic; no GPU needed.

#include "engine/render/mesh.h"

#include <memory>
#include <vector>

namespace vantrel::content {

struct SphereMesh {
    std::shared_ptr<engine::Mesh> mesh;
    /// Vertex index pairs (a0, b0, a1, b1, ...) that lie on the same point of the seam.
    std::vector<int> seamPairs;
};

/// `rings` bands from pole to pole (at least 2) and `segments` around (at least 3).
SphereMesh UvSphere(float radius, int rings, int segments);

}  // namespace vantrel::content
