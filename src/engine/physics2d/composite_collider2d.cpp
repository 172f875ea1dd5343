/*
 * Merges the outlines of its parts into regions kept in this object's own space, and offers them
 * as its shape. Parts report changes through PartChanged, which renews the union in Synchronous
 * generation; GenerateGeometry stores the regions and marks the shape dirty, and BuildShapes later
 * maps them where they are needed. Enabling or disabling also makes the parts rebuild, since they
 * give up their own shapes to a running composite.
 */
#include "engine/physics2d/composite_collider2d.h"

#include "engine/scene/object.h"

namespace engine {

void CompositeCollider2D::SetGeneration(CompositeGeneration2D generation) {
    generation_ = generation;
    // Takes in at once whatever changed during Manual generation; switching to Manual keeps the
    // last regions.
    if (generation_ == CompositeGeneration2D::Synchronous) GenerateGeometry();
}

void CompositeCollider2D::SetOffsetDistance(float distance) {
    offsetDistance_ = std::max(distance, 0.0f);
    // In Manual generation the new distance waits for the next GenerateGeometry.
    PartChanged();
}

void CompositeCollider2D::SetVertexDistance(float distance) {
    vertexDistance_ = std::max(distance, 0.0f);
    PartChanged();
}

std::vector<Ref<Collider2D>> CompositeCollider2D::Parts() const {
    std::vector<Ref<Collider2D>> parts;
    for (const Ref<Collider2D>& candidate : GetObject().GetComponentsInChildren<Collider2D>()) {
        Collider2D& part = *candidate;
        if (&part == this || !part.UsedByComposite() || !part.Running()) continue;
        // Each part goes to its nearest composite alone, so one below a nested composite is not
        // merged twice.
        if (part.GetObject().GetComponentInParent<CompositeCollider2D>().TryGet() != this) continue;
        parts.push_back(candidate);
    }
    return parts;
}

void CompositeCollider2D::GenerateGeometry() {
    const PlanarAffine fromWorld = PlanarAffine::FromMatrix(GetObject().transform.LocalToWorld()).Inverse();
    std::vector<Outline> outlines;
    for (const Ref<Collider2D>& part : Parts()) {
        // Goes from the part's plane to the world and on into this object's plane, so parts on
        // differently placed children meet in one space.
        const PlanarAffine toHere = PlanarAffine::FromMatrix(part->GetObject().transform.LocalToWorld()).Then(fromWorld);
        part->AppendOutlines(toHere, outlines);
    }
    regions_ = UniteOutlines(outlines, offsetDistance_, vertexDistance_);
    ShapeChanged();
}

void CompositeCollider2D::OnEnable() {
    Collider2D::OnEnable();
    // Parts that started before the composite are taken in now.
    if (generation_ == CompositeGeneration2D::Synchronous) GenerateGeometry();
    // Needed in Manual generation too, where no union is made here but the parts must still stop
    // making their own shapes.
    PartsRebuild();
}

void CompositeCollider2D::OnDisable() {
    Collider2D::OnDisable();
    PartsRebuild();
}

void CompositeCollider2D::PartsRebuild() {
    // Whether a part makes shapes of its own depends on a composite above it running.
    for (const Ref<Collider2D>& part : GetObject().GetComponentsInChildren<Collider2D>())
        if (part.TryGet() != this && part->UsedByComposite()) part->link_->shapeDirty = true;
}

void CompositeCollider2D::PartChanged() {
    // Nothing is lost while the composite is not running in Synchronous generation: OnEnable makes
    // the union afresh.
    if (generation_ == CompositeGeneration2D::Synchronous && Running()) GenerateGeometry();
}

// Maps the stored regions at each build, so a different `toSpace` needs no new union.
void CompositeCollider2D::BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const {
    for (const UnitedRegion& region : regions_) {
        Outline outer;
        for (glm::vec2 p : region.outer) outer.push_back(toSpace.Apply(p));
        std::vector<Outline> holes;
        for (const Outline& hole : region.holes) {
            Outline mapped;
            for (glm::vec2 p : hole) mapped.push_back(toSpace.Apply(p));
            holes.push_back(std::move(mapped));
        }
        if (holes.empty()) {
            out.AddPolygon(std::move(outer));
            continue;
        }
        // A single outline cannot describe a hole, so such a region is cut into triangles that
        // leave the holes free.
        for (const Triangle& t : Triangulate(outer, holes)) out.AddPolygon(Outline(t.begin(), t.end()));
    }
}

}  // namespace engine
