#pragma once
/// The frame's draws before they reach the GPU, and the plan that culls, sorts and batches them.
/// Pure CPU work, testable without a context:
/// - cull: a camera sees an item only if its culling mask has the item's layer and the item's
///   bounding sphere touches the view frustum;
/// - sort: render queue first, then sorting order, then opaque grouped by material, materials that
///   draw alike together (front to back within a group, so the state changes once a group), and
///   transparent back to front;
/// - batch: neighbouring quad draws (sprites, particles, UI) of one material become one draw, and
///   so do neighbouring small meshes of materials that draw alike when their renderer lets them
///   merge: their vertices are moved into world space on the CPU (cheaper than one draw each when
///   the meshes are small, as a creature's many parts are), and there triangles that turn their
///   back to the camera are left out. See-through meshes move forward to their kind past draws
///   they do not overlap on screen;
/// - detail: a mesh small on screen is drawn from the lightest of its lighter copies that may
///   stand in for it, or, when given an atlas of pictures and its material can, as a quad
///   showing a picture of it (see `ImpostorAtlas`); such quads of materials that draw alike
///   become one draw. Opaque ones come after the opaque meshes, as their smooth outlines blend
///   over what lies behind; a glow's keep their place among the see-through draws.

#include "engine/render/bounds.h"
#include "engine/render/camera_view.h"
#include "engine/render/impostor_atlas.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_simplify.h"

#include <memory>
#include <span>
#include <vector>

namespace engine {

/// Meshes of at most this many vertices may be merged; bigger ones are cheaper drawn alone.
inline constexpr std::size_t kMergedMeshVertexLimit = 4096;

/// Whether a mesh draw may be merged with its neighbours of the same material.
enum class Merging { Separate, Allowed };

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
};

class DrawList {
public:
    void Clear();
    /// A mesh draw. Draws added as they are stay one draw each; renderer components pass
    /// `Merging::Allowed` for their meshes (see `kMergedMeshVertexLimit`).
    /// `lighter`, when given, holds lighter copies of the shape drawn instead while the mesh is
    /// small on screen (see `MeshForPixels`); the bounds are taken from `mesh`. It must live
    /// until the frame is drawn. `steadyShape`: the mesh is not edited from frame to frame (a
    /// skinned mesh is), so a picture of it may stand in while it is small (see `ImpostorAtlas`).
    /// `localBounds`, when given, stands for the mesh's own (a skinned mesh knows where its
    /// vertices will lie before it bends them).
    void AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld, int layer, int sortingOrder = 0,
                 Merging merging = Merging::Separate, const LighterMeshes* lighter = nullptr, bool steadyShape = false,
                 const Bounds* localBounds = nullptr);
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

/// One draw call: a mesh with its matrix, a run of quads in `DrawPlan::vertices`, or (when
/// `merged`) merged meshes in `DrawPlan::mergedVertices` / `mergedIndices` (then the vertex
/// fields give the run's vertices there).
struct DrawBatch {
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;
    glm::mat4 objectToWorld{1.0f};
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    bool merged = false;
    std::uint32_t firstIndex = 0;  ///< merged meshes: the run's triangles in `mergedIndices`
    std::uint32_t indexCount = 0;
    /// How many draws this one stands for (1 unless merged).
    std::uint32_t itemCount = 1;
    /// Quads showing pictures from the atlas, drawn with the material's IMPOSTOR variant.
    bool impostors = false;
};

struct DrawPlan {
    std::vector<DrawBatch> batches;
    std::vector<Vertex> vertices;  ///< the quads of every quad batch, in draw order
    /// The merged meshes, in world space; indices count from the start of `mergedVertices`.
    std::vector<Vertex> mergedVertices;
    std::vector<std::uint32_t> mergedIndices;
    std::vector<std::uint32_t> scratch;  ///< working space of the planning
};

/// Plans a frame in steps, so that each part can be drawn (and a software rasteriser set to work
/// on it) while the next is still being planned. The constructor culls, sorts and tells which
/// meshes are to be pictures (see `PlanDraws` for the arguments); `First` gives the batches up to
/// the first picture or see-through draw. `Pictures`, called after it, asks the atlas for every
/// picture of the frame and gives the batches up to the first see-through draw, and `SeeThrough`
/// the batches after them; `Rest` gives both at once. A mesh whose picture cannot be had this
/// frame is drawn as a mesh where its picture would be. The planner keeps pointers into `list`.
class FramePlanner {
public:
    FramePlanner(const DrawList& list, const CameraView& camera, float aspect, float viewportHeight = 0.0f,
                 ImpostorAtlas* atlas = nullptr, std::size_t firstItem = 0);
    ~FramePlanner();
    FramePlanner(const FramePlanner&) = delete;
    FramePlanner& operator=(const FramePlanner&) = delete;

    DrawPlan First();
    DrawPlan Pictures();
    DrawPlan SeeThrough();
    DrawPlan Rest();

private:
    struct State;
    std::unique_ptr<State> state;
};

/// The whole plan at once (every step of `FramePlanner`, in one set of streams).
/// `viewportHeight`: the camera's height on its target in pixels, for choosing lighter copies
/// and pictures (0: never). `atlas`, when given, supplies pictures for small meshes that may
/// merge; the pictures it has yet to bake are left waiting in it. Items before `firstItem` are
/// left out.
DrawPlan PlanDraws(const DrawList& list, const CameraView& camera, float aspect, float viewportHeight = 0.0f,
                   ImpostorAtlas* atlas = nullptr, std::size_t firstItem = 0);

/// How many pixels across a sphere appears (about) to `camera` on a viewport `viewportHeight` high.
float PixelsAcross(const Sphere& sphere, const CameraView& camera, float viewportHeight);

/// The six planes of a view frustum, normalised once, for testing many spheres against it.
class Frustum {
public:
    explicit Frustum(const glm::mat4& viewProjection);
    /// True if the sphere touches the frustum.
    bool Touches(const Sphere& sphere) const;

private:
    glm::vec4 planes[6];  ///< xyz: unit normal pointing inwards, w: offset
};

/// True if the sphere touches the frustum of `viewProjection` (plane test in clip space).
bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection);

}  // namespace engine
