#include "engine/render/draw_list.h"

#include <glm/geometric.hpp>
#include <glm/matrix.hpp>

#include <algorithm>
#include <numeric>

namespace engine {
namespace {

Sphere SphereOf(const Bounds& bounds) { return {bounds.Centre(), glm::length(bounds.Extents())}; }

struct SortEntry {
    const DrawItem* item;
    float depth;
};

bool DrawsBefore(const SortEntry& a, const SortEntry& b) {
    const Material& ma = *a.item->material;
    const Material& mb = *b.item->material;
    if (ma.renderQueue != mb.renderQueue) return ma.renderQueue < mb.renderQueue;
    if (a.item->sortingOrder != b.item->sortingOrder) return a.item->sortingOrder < b.item->sortingOrder;
    if (ma.IsTransparent()) return a.depth > b.depth;
    if (a.depth != b.depth) return a.depth < b.depth;
    return ma.Id() < mb.Id();
}

}  // namespace

void DrawList::Clear() {
    items.clear();
    stream.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const glm::mat4& objectToWorld, int layer, int sortingOrder) {
    DrawItem item;
    item.mesh = &mesh;
    item.material = &material;
    item.objectToWorld = objectToWorld;
    item.layer = layer;
    item.sortingOrder = sortingOrder;
    item.worldBounds = SphereOf(mesh.LocalBounds().Transformed(objectToWorld));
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

bool SphereInFrustum(const Sphere& sphere, const glm::mat4& viewProjection) {
    glm::mat4 rows = glm::transpose(viewProjection);
    const glm::vec4 planes[6] = {rows[3] + rows[0], rows[3] - rows[0], rows[3] + rows[1],
                                 rows[3] - rows[1], rows[3] + rows[2], rows[3] - rows[2]};
    for (const glm::vec4& plane : planes) {
        float length = glm::length(glm::vec3(plane));
        float distance = (glm::dot(glm::vec3(plane), sphere.centre) + plane.w) / length;
        if (distance < -sphere.radius) return false;
    }
    return true;
}

DrawPlan PlanDraws(const DrawList& list, const CameraView& camera, float aspect) {
    glm::mat4 viewProjection = camera.Projection(aspect) * camera.View();
    glm::vec3 eye = camera.Position();
    glm::vec3 forward = camera.Forward();

    std::vector<SortEntry> visible;
    visible.reserve(list.Items().size());
    for (const DrawItem& item : list.Items()) {
        if (!item.material || !camera.SeesLayer(item.layer)) continue;
        bool always = item.worldBounds.radius < 0.0f;
        if (!always && !SphereInFrustum(item.worldBounds, viewProjection)) continue;
        visible.push_back({&item, always ? 0.0f : glm::dot(item.worldBounds.centre - eye, forward)});
    }
    std::stable_sort(visible.begin(), visible.end(), DrawsBefore);

    DrawPlan plan;
    for (const SortEntry& entry : visible) {
        const DrawItem& item = *entry.item;
        if (item.mesh) {
            plan.batches.push_back({item.material, item.mesh, item.objectToWorld, 0, 0});
            continue;
        }
        bool merges = !plan.batches.empty() && !plan.batches.back().mesh && plan.batches.back().material == item.material;
        if (!merges) plan.batches.push_back({item.material, nullptr, glm::mat4(1.0f), std::uint32_t(plan.vertices.size()), 0});
        const auto first = list.Stream().begin() + item.firstVertex;
        plan.vertices.insert(plan.vertices.end(), first, first + item.vertexCount);
        plan.batches.back().vertexCount += item.vertexCount;
    }
    return plan;
}

}  // namespace engine
