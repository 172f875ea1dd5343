#include "engine/render/draw_list.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

Sphere SphereOf(const Bounds& bounds) { return {bounds.Centre(), glm::length(bounds.Extents())}; }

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

}  // namespace engine
