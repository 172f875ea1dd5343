#pragma once
/// How one camera draws a frame's `DrawList`: the plan that culls, sorts and batches its items
/// into draw calls. Pure CPU work, testable without a context:
/// - cull: a camera sees an item only if its culling mask has the item's layer and the item's
///   bounding sphere touches the view frustum (`Frustum`);
/// - sort: see `DrawsBefore` (`draw_order.h`);
/// - batch: neighbouring quad draws (sprites, particles, UI) of one material become one draw, and
///   so do neighbouring small meshes of materials that draw alike when their renderer lets them
///   merge (`AppendInWorld`, `world_space_merge.h`). See-through meshes move forward to their
///   kind past draws they do not overlap on screen (`GatherSeeThrough`, `see_through_layers.h`);
/// - detail: a mesh small on screen is drawn from the lightest of its lighter copies that may
///   stand in for it, or, when given an atlas of pictures and its material can, as a quad
///   showing a picture of it (see `ImpostorAtlas`); such quads of materials that draw alike
///   become one draw. Opaque ones come after the opaque meshes, as their smooth outlines blend
///   over what lies behind; a glow's keep their place among the see-through draws.
///
/// The plan is made in three steps so that each part can be drawn (and a software rasteriser set
/// to work on it) while the next is still being planned. The frame's end waits for the
/// rasteriser to shade the pictures and the see-through draws, so whatever the main thread does
/// before the pictures are handed over makes the frame longer, and what it does after costs
/// nothing. Main thread; a planner holds pointers into its list and must not outlive it.

#include "engine/render/camera_view.h"
#include "engine/render/draw_list.h"
#include "engine/render/impostor_atlas.h"

#include <memory>
#include <vector>

namespace engine {

/// What one draw call draws.
enum class BatchKind {
    Mesh,          ///< `mesh` with its matrix
    Quads,         ///< a run of quads in `DrawPlan::vertices`
    MergedMeshes,  ///< meshes moved into world space, in `DrawPlan::mergedVertices` / `mergedIndices`
    Pictures,      ///< quads in `DrawPlan::vertices` showing pictures from the atlas, drawn with the
                   ///< material's IMPOSTOR variant
};

/// One draw call. The vertex fields give the run's vertices in the stream its kind reads.
struct DrawBatch {
    BatchKind kind = BatchKind::Mesh;
    const Material* material = nullptr;
    const Mesh* mesh = nullptr;  ///< `BatchKind::Mesh` only
    glm::mat4 objectToWorld{1.0f};
    std::uint32_t firstVertex = 0;
    std::uint32_t vertexCount = 0;
    std::uint32_t firstIndex = 0;  ///< merged meshes: the run's triangles in `mergedIndices`
    std::uint32_t indexCount = 0;
    /// How many draws this one stands for (1 unless merged or pictures).
    std::uint32_t itemCount = 1;
};

struct DrawPlan {
    std::vector<DrawBatch> batches;
    std::vector<Vertex> vertices;  ///< the quads of every quad batch, in draw order
    /// The merged meshes, in world space; indices count from the start of `mergedVertices`.
    std::vector<Vertex> mergedVertices;
    std::vector<std::uint32_t> mergedIndices;
    std::vector<std::uint32_t> scratch;  ///< working space of the planning
};

/// The parts of a frame's plan, in the order they are given; `Done` once all were.
enum class PlanStep { First, Pictures, SeeThrough, Done };

/// Plans a frame in steps. The constructor culls, sorts and tells which meshes are to be
/// pictures (see `PlanDraws` for the arguments); `First` gives the batches up to the first
/// picture or see-through draw. `Pictures`, called after it, asks the atlas for every picture of
/// the frame and gives the batches up to the first see-through draw, and `SeeThrough` the batches
/// after them; `Rest` gives both at once. A mesh whose picture cannot be had this frame is drawn
/// as a mesh where its picture would be. The planner keeps pointers into `list`.
///
/// Each part is given once, in that order: a part asked for out of turn (again, or before the
/// parts it follows) would be planned from entries that mean something else by then, so it is
/// logged as a misuse and comes back empty, and the steps due stay as they were.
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

}  // namespace engine
