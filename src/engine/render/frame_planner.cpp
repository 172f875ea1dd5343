/*
 * Filters a draw list down to what one camera sees, sorts it, and batches it into draw calls in up
 * to three steps. The constructor builds one sorted array of entries and two indices that cut it
 * into ranges, and each step batches one range of that same array. `Take` guards the order,
 * because `Pictures` rewrites entries that both its own batching and that of `SeeThrough` then
 * read. `Batch` changes no entry, so a step's result depends on what the earlier steps left
 * behind. `AppendPlan` joins parts for callers who want them in one plan.
 */
#include "engine/render/frame_planner.h"

#include "engine/render/draw_order.h"
#include "engine/render/frustum.h"
#include "engine/render/see_through_layers.h"
#include "engine/render/world_space_merge.h"
#include "platform/log/log_sink.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>
#include <string>

namespace engine {
namespace {

/// What is due next, for the line that reports a step asked for out of order.
std::string Due(PlanStep next) {
    switch (next) {
        case PlanStep::First: return "First is due";
        case PlanStep::Pictures: return "Pictures is due";
        case PlanStep::SeeThrough: return "SeeThrough is due";
        case PlanStep::Done: return "every part was given";
    }
    return "";
}

/// Appends a later part of a frame's plan to the earlier ones, its runs moved to count from the
/// end of their streams.
void AppendPlan(DrawPlan& plan, const DrawPlan& later) {
    // Read before anything is appended: the old stream sizes are the offsets of the later part.
    // With 8 quad vertices already here, a later run starting at 4 then starts at 12.
    const auto quadBase = std::uint32_t(plan.vertices.size());
    const auto mergedBase = std::uint32_t(plan.mergedVertices.size());
    const auto indexBase = std::uint32_t(plan.mergedIndices.size());
    for (DrawBatch batch : later.batches) {
        if (batch.kind == BatchKind::MergedMeshes) {
            batch.firstVertex += mergedBase;
            batch.firstIndex += indexBase;
        } else if (batch.kind != BatchKind::Mesh) {
            // `Mesh` batches read from no stream, so they have nothing to move.
            batch.firstVertex += quadBase;
        }
        plan.batches.push_back(batch);
    }
    plan.vertices.insert(plan.vertices.end(), later.vertices.begin(), later.vertices.end());
    plan.mergedVertices.insert(plan.mergedVertices.end(), later.mergedVertices.begin(), later.mergedVertices.end());
    // The index values count vertices, so they move by `mergedBase`, while a batch's `firstIndex`
    // counts indices and moves by `indexBase`.
    for (std::uint32_t index : later.mergedIndices) plan.mergedIndices.push_back(index + mergedBase);
}

}  // namespace

// What the steps share. The list is held by reference and the camera by copy, so the caller's
// camera may change between steps but the list must stay as it was.
struct FramePlanner::State {
    const DrawList& list;
    CameraView camera;
    float viewportHeight;
    ImpostorAtlas* atlas;
    Viewpoint viewpoint;
    std::vector<SortEntry> visible;  ///< in drawing order
    /// Where the pictured meshes lie, for asking the atlas in `Pictures`: an entry's
    /// `placement` counts into these.
    std::vector<ImpostorPlacement> placements;
    std::size_t split = 0;  ///< the first entry `Pictures` plans
    std::size_t seeThrough = 0;  ///< the first entry `SeeThrough` plans
    /// The quads of the frame's pictures, once `Pictures` asked the atlas for them; an entry's
    /// `quad` counts into these.
    std::vector<std::array<Vertex, 4>> quads;
    PlanStep next = PlanStep::First;

    State(const DrawList& list, const CameraView& camera, float viewportHeight, ImpostorAtlas* atlas)
        : list(list), camera(camera), viewportHeight(viewportHeight), atlas(atlas),
          viewpoint{camera.orthographic, camera.Position(), -camera.Forward()} {}

    /// Whether `step` is the one due now; moves on to the step after it if so, logs the misuse
    /// if not.
    bool Take(PlanStep step, const char* asked);
    // Batches the entries [from, to). A pictured entry in that range must already have its `quad`
    // set, counting into `pictures`.
    DrawPlan Batch(std::size_t from, std::size_t to, const std::vector<std::array<Vertex, 4>>& pictures) const;
    /// The lightest of the item's lighter copies that may stand in for it at its size on screen.
    const Mesh* SizedMesh(const DrawItem& item) const {
        return MeshForPixels(*item.mesh, item.lighter, PixelsAcross(item.worldBounds, camera, viewportHeight));
    }
};

FramePlanner::FramePlanner(const DrawList& list, const CameraView& camera, float aspect, float viewportHeight, ImpostorAtlas* atlas,
                           std::size_t firstItem)
    : state(std::make_unique<State>(list, camera, viewportHeight, atlas)) {
    glm::mat4 viewProjection = camera.Projection(aspect) * camera.View();
    glm::vec3 eye = camera.Position();
    glm::vec3 forward = camera.Forward();
    const Frustum frustum(viewProjection);
    // Clamped, so a `firstItem` past the end gives an empty range instead of an invalid `subspan`.
    const std::span<const DrawItem> items = std::span(list.Items()).subspan(std::min(firstItem, list.Items().size()));
    std::vector<SortEntry>& visible = state->visible;
    visible.reserve(items.size());
    state->placements.reserve(items.size());
    for (const DrawItem& item : items) {
        // Items without a material go first, since `EntryFor` and the transparency test below read
        // it unchecked.
        if (!item.material || !camera.SeesLayer(item.layer)) continue;
        bool always = item.worldBounds.radius < 0.0f;
        if (!always && !frustum.Touches(item.worldBounds)) continue;
        const Mesh* mesh = item.mesh;
        float depth = always ? 0.0f : glm::dot(item.worldBounds.centre - eye, forward);
        // Only see-through draws ask where they land on screen (see `GatherSeeThrough`).
        const ScreenBox box = item.material->IsTransparent() ? BoxOnScreen(item.worldBounds, camera, viewProjection, aspect) : ScreenBox{};
        SortEntry entry = EntryFor(item, depth, mesh, box);
        // A viewport height of 0 skips both pictures and lighter copies. Items that are never
        // culled skip them too, as their negative radius gives no size on screen.
        if (mesh && !always && viewportHeight > 0.0f) {
            std::optional<ImpostorPlacement> placed;
            if (atlas && item.merging == Merging::Allowed && item.steadyShape && !item.filler)
                placed = ImpostorAtlas::Place(*mesh, *item.material, item.objectToWorld, camera, viewportHeight);
            if (placed) {
                state->placements.push_back(*placed);
                // Counted after the push, so the first placement gets 1 and is read back as
                // `placements[0]`; 0 stays free to mean no picture. The entry keeps its full mesh
                // until `Pictures` knows whether a quad can be had.
                entry.placement = std::uint32_t(state->placements.size());
            } else if (item.lighter) {
                entry.mesh = state->SizedMesh(item);
            }
        }
        // The plan alone picks the copy to draw; a renderer that fills its meshes late fills
        // just that one.
        if (item.filler && entry.mesh) item.filler->FillPicked(*entry.mesh);
        visible.push_back(entry);
    }
    // Placements must be set by now, as `DrawsBefore` looks at them. Being stable, the sort leaves
    // entries that compare equal, such as sprites at one depth, in list order.
    std::stable_sort(visible.begin(), visible.end(), DrawsBefore);
    // Needs the sorted order and may move entries, so it runs before the two indices are found.
    GatherSeeThrough(visible);
    // Sorted as mesh, mesh, picture, mesh of a higher sorting order, glow, this gives `split` 2
    // and `seeThrough` 4. The middle range may therefore hold plain meshes as well as pictures.
    while (state->split < visible.size() && !Pictured(visible[state->split]) && visible[state->split].queue < kQueueTransparent)
        ++state->split;
    // Starting from `split` keeps the ranges in order and without gaps, so each entry falls to
    // exactly one step, even when a range is empty.
    state->seeThrough = state->split;
    while (state->seeThrough < visible.size() && visible[state->seeThrough].queue < kQueueTransparent) ++state->seeThrough;
}

// Defined here because `unique_ptr` needs the complete `State` to delete it.
FramePlanner::~FramePlanner() = default;

bool FramePlanner::State::Take(PlanStep step, const char* asked) {
    if (next == step) {
        // Relies on the enumerators of `PlanStep` standing in the order the steps are due.
        next = PlanStep(int(step) + 1);
        return true;
    }
    platform::LogError("render", std::string("frame planner: ") + asked + " asked out of order (" + Due(next) +
                                     "); it gives an empty part");
    return false;
}

DrawPlan FramePlanner::First() {
    if (!state->Take(PlanStep::First, "First")) return {};
    // No quads are needed, since this range ends before the first pictured entry.
    return state->Batch(0, state->split, {});
}

DrawPlan FramePlanner::Pictures() {
    if (!state->Take(PlanStep::Pictures, "Pictures")) return {};
    std::vector<std::array<Vertex, 4>>& quads = state->quads;
    quads.reserve(state->placements.size());
    // Runs to the end of `visible`, past this step's own range, so pictured see-through entries
    // are settled here too and `SeeThrough` need not ask the atlas.
    for (std::size_t i = state->split; i < state->visible.size(); ++i) {
        SortEntry& entry = state->visible[i];
        if (!Pictured(entry)) continue;
        const DrawItem& item = *entry.item;
        std::array<Vertex, 4> quad;
        if (state->atlas && state->atlas->Quad(*item.mesh, *item.material, state->placements[entry.placement - 1], quad)) {
            quads.push_back(quad);
            entry.quad = std::uint32_t(quads.size());
            continue;
        }
        // No picture this frame (the baking budget is spent, or the atlas is full): the mesh.
        entry.placement = 0;
        // With `placement` cleared, `Batch` treats the entry as a mesh, which may merge with its
        // neighbours. It is not sorted again and keeps its place.
        if (item.lighter) entry.mesh = state->SizedMesh(item);
    }
    return state->Batch(state->split, state->seeThrough, quads);
}

DrawPlan FramePlanner::SeeThrough() {
    if (!state->Take(PlanStep::SeeThrough, "SeeThrough")) return {};
    return state->Batch(state->seeThrough, state->visible.size(), state->quads);
}

DrawPlan FramePlanner::Rest() {
    if (state->next != PlanStep::Pictures) {
        // Another step is due here, so `Take` fails and leaves `next` alone. Before `First`, the
        // log names "Rest" and says that First is due.
        state->Take(PlanStep::Pictures, "Rest");  // logs the misuse
        return {};
    }
    DrawPlan plan = Pictures();
    AppendPlan(plan, SeeThrough());
    return plan;
}

DrawPlan FramePlanner::State::Batch(std::size_t from, std::size_t to, const std::vector<std::array<Vertex, 4>>& pictures) const {
    DrawPlan plan;
    std::size_t mergedVertices = 0, mergedIndices = 0;
    // Sums the sizes first so the merged streams are allocated once. A mergeable mesh that ends up
    // drawn alone is counted too, so this can reserve more than gets filled.
    for (std::size_t i = from; i < to; ++i) {
        if (!Mergeable(visible[i])) continue;
        mergedVertices += visible[i].mesh->Vertices().size();
        mergedIndices += visible[i].mesh->Indices().size();
    }
    plan.mergedVertices.reserve(mergedVertices);
    plan.mergedIndices.reserve(mergedIndices);
    plan.vertices.reserve(pictures.size() * 4);
    for (std::size_t i = from; i < to; ++i) {
        const SortEntry& entry = visible[i];
        const DrawItem& item = *entry.item;
        if (Mergeable(entry)) {
            const DrawBatch* open = plan.batches.empty() ? nullptr : &plan.batches.back();
            bool continues = open && open->kind == BatchKind::MergedMeshes && SameLook(open->material, item.material);
            // Looks one entry ahead so that a run opens only for two or more meshes. For A, A, B
            // with B of another look, the first A opens a batch, the second joins it, and B falls
            // through to a plain `Mesh` draw.
            bool followed = i + 1 < to && Mergeable(visible[i + 1]) && SameLook(item.material, visible[i + 1].item->material);
            if (continues || followed) {
                if (!continues) {
                    // `itemCount` starts at 0 instead of its default 1 because each mesh appended
                    // below adds one. `open` may dangle after this push, hence `back()` from here
                    // on.
                    plan.batches.push_back({.kind = BatchKind::MergedMeshes,
                                            .material = item.material,
                                            .firstVertex = std::uint32_t(plan.mergedVertices.size()),
                                            .firstIndex = std::uint32_t(plan.mergedIndices.size()),
                                            .itemCount = 0});
                }
                // The viewpoint is passed only for materials that cull back faces; those that show
                // both sides pass null.
                const Viewpoint* facing = item.material->cullBackFaces ? &viewpoint : nullptr;
                AppendInWorld({plan.mergedVertices, plan.mergedIndices, plan.scratch}, *entry.mesh, item.objectToWorld, facing);
                // Measured from the stream's end, so the counts hold whatever number
                // `AppendInWorld` added: a run from index 30 in a stream now 66 long has 36.
                plan.batches.back().indexCount = std::uint32_t(plan.mergedIndices.size()) - plan.batches.back().firstIndex;
                plan.batches.back().vertexCount = std::uint32_t(plan.mergedVertices.size()) - plan.batches.back().firstVertex;
                ++plan.batches.back().itemCount;
                continue;
            }
        }
        if (Pictured(entry)) {
            const DrawBatch* last = plan.batches.empty() ? nullptr : &plan.batches.back();
            if (!(last && last->kind == BatchKind::Pictures && SameLook(last->material, item.material))) {
                plan.batches.push_back({.kind = BatchKind::Pictures,
                                        .material = item.material,
                                        .firstVertex = std::uint32_t(plan.vertices.size()),
                                        .itemCount = 0});
            }
            // `Pictures` either set `quad` to 1 or more or cleared `placement`, so the subtraction
            // cannot wrap.
            const std::array<Vertex, 4>& quad = pictures[entry.quad - 1];
            plan.vertices.insert(plan.vertices.end(), quad.begin(), quad.end());
            plan.batches.back().vertexCount += 4;
            ++plan.batches.back().itemCount;
            continue;
        }
        if (entry.mesh) {
            // Also ends any open run, since runs are continued only from the last batch.
            plan.batches.push_back(
                {.kind = BatchKind::Mesh, .material = item.material, .mesh = entry.mesh, .objectToWorld = item.objectToWorld});
            continue;
        }
        const DrawBatch* last = plan.batches.empty() ? nullptr : &plan.batches.back();
        // Compares material pointers, not looks, so equal copies of a material stay separate draws
        // here, unlike merged meshes and pictures.
        bool merges = last && last->kind == BatchKind::Quads && last->material == item.material;
        if (!merges) {
            plan.batches.push_back(
                {.kind = BatchKind::Quads, .material = item.material, .firstVertex = std::uint32_t(plan.vertices.size())});
        }
        // Copied in drawing order, which makes neighbours contiguous: items at vertices 8 to 11
        // and 0 to 3 of the list's stream become one run of 8.
        const auto first = list.Stream().begin() + item.firstVertex;
        plan.vertices.insert(plan.vertices.end(), first, first + item.vertexCount);
        plan.batches.back().vertexCount += item.vertexCount;
    }
    return plan;
}

DrawPlan PlanDraws(const DrawList& list, const CameraView& camera, float aspect, float viewportHeight, ImpostorAtlas* atlas,
                   std::size_t firstItem) {
    FramePlanner planner(list, camera, aspect, viewportHeight, atlas, firstItem);
    // `First` has to come before `Rest`, which would otherwise return an empty part. The finished
    // plan outlives the planner but still points to the list's meshes and materials.
    DrawPlan plan = planner.First();
    AppendPlan(plan, planner.Rest());
    return plan;
}

}  // namespace engine
