#pragma once
/// `CompositeCollider2D`: one collider made of the union of the colliders marked
/// `UsedByComposite` on its object and below it (down to the next composite). It is cheaper
/// than its parts: one collider in contacts and events, its outline merged, and the parts make
/// no contacts of their own. Pieces closer than twice `OffsetDistance` join without a seam;
/// outline points closer than `VertexDistance` are merged.
///
/// In `Synchronous` generation the union follows every change of a part; in `Manual` it is
/// made only when `GenerateGeometry` is called, so many parts can be added or swapped at the
/// cost of one union. The parts' poses are taken as they are when the union is made.

#include "engine/physics2d/box_union.h"
#include "engine/physics2d/collider2d.h"

#include <vector>

namespace engine {

enum class CompositeGeneration2D { Synchronous, Manual };

class CompositeCollider2D : public Collider2D {
public:
    CompositeGeneration2D Generation() const { return generation_; }
    void SetGeneration(CompositeGeneration2D generation);
    float OffsetDistance() const { return offsetDistance_; }
    void SetOffsetDistance(float distance);
    float VertexDistance() const { return vertexDistance_; }
    void SetVertexDistance(float distance);

    /// Makes the union of the parts now.
    void GenerateGeometry();
    /// The regions of the last union, in this object's own space.
    const std::vector<UnitedRegion>& Regions() const { return regions_; }
    /// The parts that the next union takes.
    std::vector<Ref<Collider2D>> Parts() const;

    void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const override;
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class Collider2D;
    void PartChanged();
    /// Has every part below build its shapes again at the next sync.
    void PartsRebuild();

    CompositeGeneration2D generation_ = CompositeGeneration2D::Synchronous;
    float offsetDistance_ = 0.0005f;
    float vertexDistance_ = 0.0005f;
    std::vector<UnitedRegion> regions_;
};

}  // namespace engine
