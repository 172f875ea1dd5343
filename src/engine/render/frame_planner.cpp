#include "engine/render/frame_planner.h"

#include "engine/render/draw_order.h"
#include "engine/render/frustum.h"
#include "engine/render/see_through_layers.h"
#include "engine/render/world_space_merge.h"

#include <glm/geometric.hpp>

#include <algorithm>
#include <array>

namespace engine {
namespace {

/// Appends a later part of a frame's plan to the earlier ones, its runs moved to count from the
/// end of their streams.
void AppendPlan(DrawPlan& plan, const DrawPlan& later) {
    const auto quadBase = std::uint32_t(plan.vertices.size());
    const auto mergedBase = std::uint32_t(plan.mergedVertices.size());
    const auto indexBase = std::uint32_t(plan.mergedIndices.size());
    for (DrawBatch batch : later.batches) {
        if (batch.merged) {
            batch.firstVertex += mergedBase;
            batch.firstIndex += indexBase;
        } else if (!batch.mesh) {
            batch.firstVertex += quadBase;
        }
        plan.batches.push_back(batch);
    }
    plan.vertices.insert(plan.vertices.end(), later.vertices.begin(), later.vertices.end());
    plan.mergedVertices.insert(plan.mergedVertices.end(), later.mergedVertices.begin(), later.mergedVertices.end());
    for (std::uint32_t index : later.mergedIndices) plan.mergedIndices.push_back(index + mergedBase);
}

}  // namespace

struct FramePlanner::State {
    const DrawList& list;
    CameraView camera;
    float viewportHeight;
    ImpostorAtlas* atlas;
    Viewpoint viewpoint;
    std::vector<SortEntry> visible;  ///< in drawing order
    /// Where the pictured meshes lie, for asking the atlas in `Pictures`: an entry's `picture`
    /// counts into these until then.
    std::vector<ImpostorPlacement> placements;
    std::size_t split = 0;  ///< the first entry `Pictures` plans
    std::size_t seeThrough = 0;  ///< the first entry `SeeThrough` plans
    /// The quads of the frame's pictures, once `Pictures` asked the atlas for them; an entry's
    /// `picture` counts into these from then on.
    std::vector<std::array<Vertex, 4>> quads;

    State(const DrawList& list, const CameraView& camera, float viewportHeight, ImpostorAtlas* atlas)
        : list(list), camera(camera), viewportHeight(viewportHeight), atlas(atlas),
          viewpoint{camera.orthographic, camera.Position(), -camera.Forward()} {}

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
    const std::span<const DrawItem> items = std::span(list.Items()).subspan(std::min(firstItem, list.Items().size()));
    std::vector<SortEntry>& visible = state->visible;
    visible.reserve(items.size());
    state->placements.reserve(items.size());
    for (const DrawItem& item : items) {
        if (!item.material || !camera.SeesLayer(item.layer)) continue;
        bool always = item.worldBounds.radius < 0.0f;
        if (!always && !frustum.Touches(item.worldBounds)) continue;
        const Mesh* mesh = item.mesh;
        float depth = always ? 0.0f : glm::dot(item.worldBounds.centre - eye, forward);
        // Only see-through draws ask where they land on screen (see `GatherSeeThrough`).
        const ScreenBox box = item.material->IsTransparent() ? BoxOnScreen(item.worldBounds, camera, viewProjection, aspect) : ScreenBox{};
        SortEntry entry = EntryFor(item, depth, mesh, box);
        if (mesh && !always && viewportHeight > 0.0f) {
            std::optional<ImpostorPlacement> placed;
            if (atlas && item.merging == Merging::Allowed && item.steadyShape)
                placed = ImpostorAtlas::Place(*mesh, *item.material, item.objectToWorld, camera, viewportHeight);
            if (placed) {
                state->placements.push_back(*placed);
                entry.picture = std::uint32_t(state->placements.size());
            } else if (item.lighter) {
                entry.mesh = state->SizedMesh(item);
            }
        }
        visible.push_back(entry);
    }
    std::stable_sort(visible.begin(), visible.end(), DrawsBefore);
    GatherSeeThrough(visible);
    while (state->split < visible.size() && !visible[state->split].picture && visible[state->split].queue < kQueueTransparent)
        ++state->split;
    state->seeThrough = state->split;
    while (state->seeThrough < visible.size() && visible[state->seeThrough].queue < kQueueTransparent) ++state->seeThrough;
}

FramePlanner::~FramePlanner() = default;

DrawPlan FramePlanner::First() { return state->Batch(0, state->split, {}); }

DrawPlan FramePlanner::Pictures() {
    std::vector<std::array<Vertex, 4>>& quads = state->quads;
    quads.reserve(state->placements.size());
    for (std::size_t i = state->split; i < state->visible.size(); ++i) {
        SortEntry& entry = state->visible[i];
        if (!entry.picture) continue;
        const DrawItem& item = *entry.item;
        std::array<Vertex, 4> quad;
        if (state->atlas && state->atlas->Quad(*item.mesh, *item.material, state->placements[entry.picture - 1], quad)) {
            quads.push_back(quad);
            entry.picture = std::uint32_t(quads.size());
            continue;
        }
        // No picture this frame (the baking budget is spent, or the atlas is full): the mesh.
        entry.picture = 0;
        if (item.lighter) entry.mesh = state->SizedMesh(item);
    }
    return state->Batch(state->split, state->seeThrough, quads);
}

DrawPlan FramePlanner::SeeThrough() { return state->Batch(state->seeThrough, state->visible.size(), state->quads); }

DrawPlan FramePlanner::Rest() {
    DrawPlan plan = Pictures();
    AppendPlan(plan, SeeThrough());
    return plan;
}

DrawPlan FramePlanner::State::Batch(std::size_t from, std::size_t to, const std::vector<std::array<Vertex, 4>>& pictures) const {
    DrawPlan plan;
    std::size_t mergedVertices = 0, mergedIndices = 0;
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
            bool continues = open && open->merged && SameLook(open->material, item.material);
            bool followed = i + 1 < to && Mergeable(visible[i + 1]) && SameLook(item.material, visible[i + 1].item->material);
            if (continues || followed) {
                if (!continues) {
                    DrawBatch batch{item.material, nullptr, glm::mat4(1.0f), 0, 0};
                    batch.merged = true;
                    batch.firstVertex = std::uint32_t(plan.mergedVertices.size());
                    batch.firstIndex = std::uint32_t(plan.mergedIndices.size());
                    batch.itemCount = 0;
                    plan.batches.push_back(batch);
                }
                const Viewpoint* facing = item.material->cullBackFaces ? &viewpoint : nullptr;
                AppendInWorld({plan.mergedVertices, plan.mergedIndices, plan.scratch}, *entry.mesh, item.objectToWorld, facing);
                plan.batches.back().indexCount = std::uint32_t(plan.mergedIndices.size()) - plan.batches.back().firstIndex;
                plan.batches.back().vertexCount = std::uint32_t(plan.mergedVertices.size()) - plan.batches.back().firstVertex;
                ++plan.batches.back().itemCount;
                continue;
            }
        }
        if (entry.picture) {
            const DrawBatch* last = plan.batches.empty() ? nullptr : &plan.batches.back();
            if (!(last && last->impostors && SameLook(last->material, item.material))) {
                plan.batches.push_back({item.material, nullptr, glm::mat4(1.0f), std::uint32_t(plan.vertices.size()), 0});
                plan.batches.back().impostors = true;
                plan.batches.back().itemCount = 0;
            }
            const std::array<Vertex, 4>& quad = pictures[entry.picture - 1];
            plan.vertices.insert(plan.vertices.end(), quad.begin(), quad.end());
            plan.batches.back().vertexCount += 4;
            ++plan.batches.back().itemCount;
            continue;
        }
        if (entry.mesh) {
            plan.batches.push_back({item.material, entry.mesh, item.objectToWorld, 0, 0});
            continue;
        }
        const DrawBatch* last = plan.batches.empty() ? nullptr : &plan.batches.back();
        bool merges = last && !last->mesh && !last->merged && !last->impostors && last->material == item.material;
        if (!merges) plan.batches.push_back({item.material, nullptr, glm::mat4(1.0f), std::uint32_t(plan.vertices.size()), 0});
        const auto first = list.Stream().begin() + item.firstVertex;
        plan.vertices.insert(plan.vertices.end(), first, first + item.vertexCount);
        plan.batches.back().vertexCount += item.vertexCount;
    }
    return plan;
}

DrawPlan PlanDraws(const DrawList& list, const CameraView& camera, float aspect, float viewportHeight, ImpostorAtlas* atlas,
                   std::size_t firstItem) {
    FramePlanner planner(list, camera, aspect, viewportHeight, atlas, firstItem);
    DrawPlan plan = planner.First();
    AppendPlan(plan, planner.Rest());
    return plan;
}

}  // namespace engine
