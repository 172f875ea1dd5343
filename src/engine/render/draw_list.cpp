#include "engine/render/draw_list.h"

#include <glm/geometric.hpp>
#include <glm/trigonometric.hpp>
#include <glm/mat3x3.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>

namespace engine {
namespace {

Sphere SphereOf(const Bounds& bounds) { return {bounds.Centre(), glm::length(bounds.Extents())}; }

/// Where a draw lands on screen, in normalised device coordinates: a box around its sphere.
struct ScreenBox {
    glm::vec2 min{-2.0f}, max{2.0f};  ///< the default covers the whole view
    bool Overlaps(const ScreenBox& other) const {
        return min.x <= other.max.x && other.min.x <= max.x && min.y <= other.max.y && other.min.y <= max.y;
    }
};

struct SortEntry {
    const DrawItem* item;
    float depth;
    const Mesh* mesh;  ///< the mesh chosen for its size on screen, or null for quads
    ScreenBox box;
    std::uint32_t picture = 0;  ///< 1 + its quad's place among the plan's pictures, or 0
    // What the order asks of the item and its material, read once instead of at every comparison.
    int queue = 0;
    int sortingOrder = 0;
    std::size_t look = 0;  ///< the material's `LookDigest`
};

SortEntry EntryFor(const DrawItem& item, float depth, const Mesh* mesh, ScreenBox box) {
    return {&item, depth, mesh, box, 0, item.material->renderQueue, item.sortingOrder, item.material->LookDigest()};
}

bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    if (a.queue != b.queue) return a.queue < b.queue;
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder < b.sortingOrder;
    if (a.queue >= kQueueTransparent) return a.depth > b.depth;
    // Pictures after the meshes: their soft outlines blend over what lies behind them.
    if ((a.picture != 0) != (b.picture != 0)) return b.picture != 0;
    // Materials that draw alike sort together, so equal copies of one design merge.
    if (a.look != b.look) return a.look < b.look;
    return a.depth < b.depth;
}

/// Asked of the later draw's material: it remembers the last one it was compared with, and the
/// batcher asks after the same pairs frame after frame.
bool SameLook(const Material* earlier, const Material* later) { return earlier == later || later->DrawsLike(*earlier); }

bool Mergeable(const SortEntry& entry) {
    return entry.mesh && !entry.picture && entry.item->merging == Merging::Allowed && entry.mesh->Vertices().size() <= kMergedMeshVertexLimit;
}

/// Where the camera looks from, for telling which triangles face it.
struct Viewpoint {
    bool orthographic = false;
    glm::vec3 position{0.0f};
    glm::vec3 towardsCamera{0.0f};  ///< orthographic: the same for every point
};

/// Appends the mesh moved into world space: positions by the matrix, normals by its inverse
/// transpose (so scaled parts keep their shading), triangles in their own order. With
/// `facing`, triangles that turn their back to the camera are left out here, where their
/// corners are in world space already: the driver would shade their corners and then drop them.
void AppendInWorld(DrawPlan& plan, const Mesh& mesh, const glm::mat4& objectToWorld, const Viewpoint* facing) {
    const glm::mat3 normalMatrix = glm::transpose(glm::inverse(glm::mat3(objectToWorld)));
    const glm::mat3 linear(objectToWorld);
    const glm::vec3 offset(objectToWorld[3]);
    const std::size_t first = plan.mergedVertices.size();
    plan.mergedVertices.resize(first + mesh.Vertices().size());
    Vertex* out = plan.mergedVertices.data() + first;
    for (const Vertex& source : mesh.Vertices()) {
        Vertex& vertex = *out++;
        vertex = source;
        vertex.position = linear * source.position + offset;
        glm::vec3 normal = normalMatrix * source.normal;
        float length = glm::length(normal);
        vertex.normal = length > 0.0f ? normal / length : source.normal;
    }
    const std::vector<std::uint32_t>& indices = mesh.Indices();
    const std::size_t firstIndex = plan.mergedIndices.size();
    plan.mergedIndices.resize(firstIndex + indices.size());
    std::uint32_t* indexOut = plan.mergedIndices.data() + firstIndex;
    if (!facing) {
        for (std::uint32_t index : indices) *indexOut++ = std::uint32_t(first) + index;
        return;
    }
    // The kept triangles, then only the corners they use (in their order, so each moves
    // forwards in place): the driver shades every vertex of a draw's range.
    const Vertex* world = plan.mergedVertices.data() + first;
    std::vector<std::uint32_t>& renumbered = plan.scratch;
    renumbered.assign(mesh.Vertices().size(), 0u);
    std::uint32_t* keptStart = indexOut;
    for (std::size_t t = 0; t + 2 < indices.size(); t += 3) {
        const glm::vec3& a = world[indices[t]].position;
        // Outwards is where the cross product of the edges from the first corner points.
        glm::vec3 outwards = glm::cross(world[indices[t + 1]].position - a, world[indices[t + 2]].position - a);
        glm::vec3 towards = facing->orthographic ? facing->towardsCamera : facing->position - a;
        if (glm::dot(outwards, towards) < 0.0f) continue;
        for (int k = 0; k < 3; ++k) {
            *indexOut++ = indices[t + std::size_t(k)];
            renumbered[indices[t + std::size_t(k)]] = 1u;
        }
    }
    std::uint32_t used = 0;
    for (std::size_t v = 0; v < renumbered.size(); ++v) {
        if (!renumbered[v]) continue;
        plan.mergedVertices[first + used] = plan.mergedVertices[first + v];
        renumbered[v] = used++;
    }
    plan.mergedVertices.resize(first + used);
    for (std::uint32_t* index = keptStart; index != indexOut; ++index) *index = std::uint32_t(first) + renumbered[*index];
    plan.mergedIndices.resize(std::size_t(indexOut - plan.mergedIndices.data()));
}

}  // namespace

void DrawList::Clear() {
    items.clear();
    stream.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld, int layer, int sortingOrder,
                       Merging merging, const LighterMeshes* lighter, bool steadyShape, const Bounds* localBounds) {
    DrawItem item;
    item.mesh = &mesh;
    item.merging = merging;
    item.lighter = lighter;
    item.steadyShape = steadyShape;
    item.material = &material;
    item.objectToWorld = objectToWorld;
    item.layer = layer;
    item.sortingOrder = sortingOrder;
    item.worldBounds = SphereOf((localBounds ? *localBounds : mesh.LocalBounds()).Transformed(objectToWorld));
    items.push_back(item);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Material& material, int layer, int sortingOrder) {
    if (vertices.empty()) return;
    DrawItem item;
    item.material = &material;
    item.firstVertex = std::uint32_t(stream.size());
    item.vertexCount = std::uint32_t(vertices.size() / 4 * 4);
    item.layer = layer;
    item.sortingOrder = sortingOrder;
    Bounds bounds{vertices[0].position, vertices[0].position};
    for (const Vertex& vertex : vertices) bounds.Encapsulate(vertex.position);
    item.worldBounds = SphereOf(bounds);
    stream.insert(stream.end(), vertices.begin(), vertices.begin() + item.vertexCount);
    items.push_back(item);
}

void DrawList::AddBackdrop(const Mesh& mesh, const Material& material, int layer, int sortingOrder) {
    AddMesh(mesh, material, glm::mat4(1.0f), layer, sortingOrder);
    items.back().worldBounds.radius = -1.0f;
}

Frustum::Frustum(const glm::mat4& viewProjection) {
    glm::mat4 rows = glm::transpose(viewProjection);
    const glm::vec4 unnormalised[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                       rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (int i = 0; i < 6; ++i) {
        float length = glm::length(glm::vec3(unnormalised[i]));
        planes[i] = length > 0.0f ? unnormalised[i] / length : glm::vec4(0.0f, 0.0f, 0.0f, 1.0f);
    }
}

bool Frustum::Touches(const Sphere& sphere) const {
    for (const glm::vec4& plane : planes)
        if (glm::dot(glm::vec3(plane), sphere.centre) + plane.w < -sphere.radius) return false;
    return true;
}

bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection) { return Frustum(viewProjection).Touches(sphere); }

namespace {

/// How much taller the view grows with each unit of depth. Every draw of a frame asks it with
/// the same field of view, so the last answer is kept.
float HeightPerDepth(float fieldOfView) {
    thread_local float asked = 0.0f, answer = 0.0f;
    if (fieldOfView != asked) {
        asked = fieldOfView;
        answer = 2.0f * std::tan(glm::radians(fieldOfView) * 0.5f);
    }
    return answer;
}

/// The height the view shows at the sphere's depth, in world units.
float ViewHeightAt(const Sphere& sphere, const CameraView& camera) {
    if (camera.orthographic) return camera.orthographicSize * 2.0f;
    float depth = std::max(glm::dot(sphere.centre - camera.Position(), camera.Forward()), camera.nearClip);
    return depth * HeightPerDepth(camera.fieldOfView);
}

ScreenBox BoxOnScreen(const Sphere& sphere, const CameraView& camera, const glm::mat4& viewProjection, float aspect) {
    glm::vec4 clip = viewProjection * glm::vec4(sphere.centre, 1.0f);
    float viewHeight = ViewHeightAt(sphere, camera);
    if (sphere.radius < 0.0f || clip.w <= 0.0f || viewHeight <= 0.0f) return {};
    glm::vec2 centre = glm::vec2(clip) / clip.w;
    float halfHeight = 2.0f * sphere.radius / viewHeight;
    glm::vec2 half(halfHeight / std::max(aspect, 1e-6f), halfHeight);
    return {centre - half, centre + half};
}

bool SameSlot(const SortEntry& a, const SortEntry& b) { return a.queue == b.queue && a.sortingOrder == b.sortingOrder; }

/// Whether two sorted entries go out in one draw when they are next to each other: meshes that
/// merge, or pictures, of materials that draw alike.
bool DrawTogether(const SortEntry& a, const SortEntry& b) {
    if ((a.picture != 0) != (b.picture != 0)) return false;
    if (!a.picture && !(Mergeable(a) && Mergeable(b))) return false;
    return SameLook(a.item->material, b.item->material);
}

/// Whether two sorted entries may go out in one run, drawn in their own order: meshes that
/// merge or pictures of materials that draw alike, or quads of one material.
bool GoTogether(const SortEntry& a, const SortEntry& b) {
    if (!a.mesh && !b.mesh && !a.picture && !b.picture) return a.item->material == b.item->material;
    return DrawTogether(a, b);
}

/// See-through draws keep their back-to-front order only where it shows: where two overlap on
/// screen (and do not both just add light, which gives the same picture in any order). Each run
/// of one queue and sorting order is split into layers: a draw lies one layer above every
/// earlier draw it overlaps, or in the same layer when the two go out together. The layers are
/// drawn in order, and within a layer the draws that go together are gathered, so the
/// see-through parts of many creatures go out in a few draws however their depths interleave.
void GatherSeeThrough(std::vector<SortEntry>& entries) {
    constexpr std::size_t kLookBack = 128;  // bounds the work on long lists; farther draws count as overlapping
    std::vector<std::uint32_t> layer(entries.size(), 0u);
    std::vector<std::uint32_t> group(entries.size(), 0u);
    std::vector<std::size_t> groupFirst;  // the first entry of each group of the run
    std::size_t runStart = 0;
    while (runStart < entries.size()) {
        std::size_t runEnd = runStart + 1;
        while (runEnd < entries.size() && SameSlot(entries[runEnd], entries[runStart])) ++runEnd;
        if (entries[runStart].queue < kQueueTransparent) {
            runStart = runEnd;
            continue;
        }
        groupFirst.clear();
        std::uint32_t beyondWindow = 0;  // one above the highest layer before the window
        for (std::size_t i = runStart; i < runEnd; ++i) {
            const SortEntry& entry = entries[i];
            const bool addsLight = entry.item->material->AddsLight();
            if (i - runStart > kLookBack) beyondWindow = std::max(beyondWindow, layer[i - kLookBack - 1] + 1);
            std::uint32_t at = beyondWindow;
            for (std::size_t j = i - std::min(i - runStart, kLookBack); j < i; ++j) {
                const SortEntry& before = entries[j];
                if (addsLight && before.item->material->AddsLight()) continue;
                if (!before.box.Overlaps(entry.box)) continue;
                at = std::max(at, layer[j] + (GoTogether(before, entry) ? 0u : 1u));
            }
            layer[i] = at;
            // The first group of this layer it goes out with, or a new one.
            std::size_t g = 0;
            while (g < groupFirst.size() && !(layer[groupFirst[g]] == at && GoTogether(entries[groupFirst[g]], entry))) ++g;
            if (g == groupFirst.size()) groupFirst.push_back(i);
            group[i] = std::uint32_t(g);
        }
        std::vector<std::size_t> order(runEnd - runStart);
        std::iota(order.begin(), order.end(), runStart);
        std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
            return layer[a] != layer[b] ? layer[a] < layer[b] : group[a] < group[b];
        });
        std::vector<SortEntry> run;
        run.reserve(order.size());
        for (std::size_t i : order) run.push_back(entries[i]);
        std::copy(run.begin(), run.end(), entries.begin() + std::ptrdiff_t(runStart));
        runStart = runEnd;
    }
}

}  // namespace

float PixelsAcross(const Sphere& sphere, const CameraView& camera, float viewportHeight) {
    float viewHeight = ViewHeightAt(sphere, camera);
    return viewHeight > 0.0f ? 2.0f * sphere.radius / viewHeight * viewportHeight : viewportHeight;
}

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
                AppendInWorld(plan, *entry.mesh, item.objectToWorld, item.material->cullBackFaces ? &viewpoint : nullptr);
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
