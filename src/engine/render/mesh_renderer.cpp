/*
 * Puts a renderer's mesh and material into the draw list, and keeps the resulting world sphere so
 * that a later visibility query can reuse it until the mesh, its revision or the transform change
 * count differs.
 */
#include "engine/render/mesh_renderer.h"

#include "engine/scene/object.h"

#include <glm/geometric.hpp>

namespace engine {

void MeshRenderer::AppendDraws(DrawList& list) {
    if (!mesh || !material) return;
    list.AddMesh(*mesh, *material,
                 {.objectToWorld = GetObject().transform.LocalToWorld(),
                  .layer = GetObject().Layer(),
                  .sortingOrder = sortingOrder,
                  .merging = Merging::Allowed,
                  .lighter = lighter.get(),
                  .steadyShape = true});
    kept = {list.Items().back().worldBounds, mesh.get(), mesh->Revision(), Transform::ChangeCount()};
}

// Needs a mesh: with both pointers null the first test passes and the second dereferences null.
// The change count is not per object, so a transform change counted elsewhere also drops the
// sphere.
bool MeshRenderer::Holds(const KeptSphere& sphere) const {
    return sphere.mesh == mesh.get() && sphere.meshRevision == mesh->Revision() && sphere.transformChanges == Transform::ChangeCount();
}

Sphere MeshRenderer::WorldSphere() const {
    if (!mesh) return {};
    if (Holds(kept)) return kept.sphere;
    Bounds bounds = mesh->LocalBounds().Transformed(GetObject().transform.LocalToWorld());
    kept = {{bounds.Centre(), glm::length(bounds.Extents())}, mesh.get(), mesh->Revision(), Transform::ChangeCount()};
    return kept.sphere;
}

void BackdropRenderer::AppendDraws(DrawList& list) {
    if (!mesh || !material) return;
    list.AddBackdrop(*mesh, *material, GetObject().Layer(), sortingOrder);
}

}  // namespace engine
