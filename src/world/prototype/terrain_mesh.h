#pragma once
/// `TerrainToMesh`: a height-map terrain turned into a plain mesh of 128 x 128 vertices, to draw
/// the ground of the land prototype. Rows run along z and columns along x; vertex (row j, column
/// k) has index j x 128 + k, lies at (sx x n / 127 x k, ground height, sz x n / 127 x j) from the
/// terrain's corner (n the height map's resolution, sx and sz its sample spacing) and has the
/// texture coordinate (j / 127, k / 127). Main thread only.

#include "engine/physics3d/terrain.h"
#include "engine/render/mesh.h"
#include "engine/scene/object.h"

#include <memory>

namespace vantrel {

class TerrainToMesh {
public:
    static constexpr int kGrid = 128;
    static constexpr const char* kObjectName = "New Terrain Mesh";

    TerrainToMesh() = delete;

    /// The terrain's mesh: vertices, 127 x 127 x 2 triangles, texture coordinates, normals.
    static std::shared_ptr<engine::Mesh> BuildMesh(const engine::Terrain& terrain);
    /// A new root object "New Terrain Mesh" with a mesh renderer drawing `BuildMesh`; the
    /// renderer's material is the caller's to set. `resolution` is kept for callers: the grid is
    /// always 128 x 128.
    static engine::Object& CreateMesh(const engine::Terrain& terrain, int resolution);
};

}  // namespace vantrel
