#pragma once
/// The frame's draws as the renderer components give them, before any camera has looked at
/// them: meshes with their matrix, quads already in world space (sprites, particles, UI) and
/// full-screen backdrops. Filled on the main thread once a frame and read by the planner
/// (`FramePlanner`) for each camera. The list holds pointers to the meshes, materials and lighter
/// copies it is given; they must live until the frame is drawn. Pure CPU data, no GL context.

#include "engine/render/bounds.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_simplify.h"

#include <span>
#include <vector>

namespace engine {

/// Meshes of at most this many vertices may be merged; bigger ones are cheaper drawn alone.
inline constexpr std::size_t kMergedMeshVertexLimit = 4096;

/// Whether a mesh draw may be merged with its neighbours of the same material.
enum class Merging { Separate, Allowed };

/// A renderer that makes a draw's mesh ready only once a camera's plan picked it: a skinned mesh
/// bends only the copy that some camera draws (the whole mesh or one of its lighter copies), not
/// every copy every frame. Asked on the main thread while the frame is planned, once for each
/// camera that sees the draw; the same mesh may be asked for again in one frame.
class MeshFiller {
public:
    /// Makes `picked` (the draw's mesh or one of its lighter copies) ready to draw this frame.
    virtual void FillPicked(const Mesh& picked) = 0;

protected:
    ~MeshFiller() = default;
};

struct DrawItem {
    const Mesh* mesh = nullptr;           ///< a mesh draw, or null for quads in the list's stream
    Merging merging = Merging::Separate;  ///< meshes only
    const LighterMeshes* lighter = nullptr;  ///< drawn instead of `mesh` while it is small on screen
    bool steadyShape = false;             ///< the mesh keeps its shape from frame to frame
    const Material* material = nullptr;
    glm::mat4 objectToWorld{1.0f};
    std::uint32_t firstVertex = 0;        ///< quads: 4 world-space vertices each, in the stream
    std::uint32_t vertexCount = 0;
    int layer = 0;
    int sortingOrder = 0;
    Sphere worldBounds;                   ///< radius < 0: never culled (full-screen backdrops)
    MeshFiller* filler = nullptr;         ///< fills the mesh the plan picks, or null: always ready
};

/// How a mesh is drawn, besides the mesh and its material.
struct MeshDraw {
    glm::mat4 objectToWorld{1.0f};
    int layer = 0;
    int sortingOrder = 0;
    /// Draws added as they are stay one draw each; renderer components allow merging for their
    /// meshes (see `kMergedMeshVertexLimit`).
    Merging merging = Merging::Separate;
    /// Lighter copies of the shape, drawn instead while the mesh is small on screen (see
    /// `MeshForPixels`); the bounds are taken from the mesh. Must live until the frame is drawn.
    const LighterMeshes* lighter = nullptr;
    /// The mesh is not edited from frame to frame (a skinned mesh is), so a picture of it may
    /// stand in while it is small (see `ImpostorAtlas`).
    bool steadyShape = false;
    /// Stands for the mesh's own bounds when given (a skinned mesh knows where its vertices will
    /// lie before it bends them).
    const Bounds* localBounds = nullptr;
    /// Asked to fill the mesh a camera's plan picks, for a renderer that leaves its meshes unfilled
    /// until then (then the bounds must come from `localBounds`). Must live until the frame is
    /// drawn. Such a draw is drawn from its meshes, never as a picture.
    MeshFiller* filler = nullptr;
};

class DrawList {
public:
    void Clear();
    /// A mesh draw.
    void AddMesh(const Mesh& mesh, const Material& material, const MeshDraw& draw);
    /// Quads given as 4 world-space vertices each, corners in order (0,1,2) (0,2,3).
    void AddQuads(std::span<const Vertex> vertices, const Material& material, int layer, int sortingOrder = 0);
    /// A mesh drawn whatever the camera sees (its shader places it in clip space itself).
    void AddBackdrop(const Mesh& mesh, const Material& material, int layer, int sortingOrder = 0);

    const std::vector<DrawItem>& Items() const { return items; }
    const std::vector<Vertex>& Stream() const { return stream; }

private:
    std::vector<DrawItem> items;
    std::vector<Vertex> stream;
};

}  // namespace engine
