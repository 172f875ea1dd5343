/*
 * Gathers draw items for meshes and loose quads, each with a bounding sphere in world space. Quad
 * vertices are copied into one shared stream, while meshes and materials are held by pointer and
 * must outlive the items.
 */
#include "engine/render/draw_list.h"

#include <glm/geometric.hpp>

namespace engine {
namespace {

Sphere SphereOf(const Bounds& bounds) { return {bounds.Centre(), glm::length(bounds.Extents())}; }

}  // namespace

// Items index into the stream, so the two are emptied together.
void DrawList::Clear() {
    items.clear();
    stream.clear();
}

void DrawList::AddMesh(const Mesh& mesh, const Material& material, const MeshDraw& draw) {
    DrawItem item;
    item.mesh = &mesh;
    item.merging = draw.merging;
    item.lighter = draw.lighter;
    item.steadyShape = draw.steadyShape;
    item.material = &material;
    item.objectToWorld = draw.objectToWorld;
    item.layer = draw.layer;
    item.sortingOrder = draw.sortingOrder;
    item.filler = draw.filler;
    // The box given with the draw wins over the mesh's own.
    item.worldBounds = SphereOf((draw.localBounds ? *draw.localBounds : mesh.LocalBounds()).Transformed(draw.objectToWorld));
    items.push_back(item);
}

void DrawList::AddQuads(std::span<const Vertex> vertices, const Material& material, int layer, int sortingOrder) {
    if (vertices.empty()) return;
    DrawItem item;
    item.material = &material;
    item.firstVertex = std::uint32_t(stream.size());
    // Rounds down to whole quads: 10 vertices give 8, and the last 2 are not copied.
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
    AddMesh(mesh, material, {.layer = layer, .sortingOrder = sortingOrder});
    // Overwrites the item AddMesh has just pushed. No real sphere has a negative radius, so -1
    // sets backdrops apart.
    items.back().worldBounds.radius = -1.0f;
}

}  // namespace engine
