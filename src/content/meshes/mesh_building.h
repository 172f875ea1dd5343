#pragma once
/// Shared steps of the mesh generators: triangles are wound so that they face along their
/// vertices' normals (clockwise seen from outside, the engine's front face).

#include "engine/render/vertex.h"

#include <cstdint>
#include <vector>

namespace vantrel::content {

/// Appends the triangle (a, b, c), swapping b and c if needed so it faces along the mean normal.
void AddFacingTriangle(const std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices, std::uint32_t a,
                       std::uint32_t b, std::uint32_t c);

/// Joins ring r and ring r + 1 of a grid of `rings` x `columns` vertices (row-major) with quads.
void StitchRings(const std::vector<engine::Vertex>& vertices, std::vector<std::uint32_t>& indices, int rings, int columns);

}  // namespace vantrel::content
