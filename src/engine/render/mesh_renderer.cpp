#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>

namespace engine {

void MeshRenderer::AppendDraws(DrawList& list) {
    if (!mesh || !material) return;
    list.AddMesh(*mesh, *material, GetObject().transform.LocalToWorld(), GetObject().Layer(), sortingOrder, Merging::Allowed,
                 lighter.get(), true);
}

Sphere MeshRenderer::WorldSphere() const {
    if (!mesh) return {};
    Bounds bounds = mesh->LocalBounds().Transformed(GetObject().transform.LocalToWorld());
    return {bounds.Centre(), glm::length(bounds.Extents())};
}

void BackdropRenderer::AppendDraws(DrawList& list) {
    if (!mesh || !material) return;
    list.AddBackdrop(*mesh, *material, GetObject().Layer(), sortingOrder);
}

}  // namespace engine
