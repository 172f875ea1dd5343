#pragma once
/// A polygon through `Points` (the object's own space, world units before scaling, shifted by
/// the offset), convex or not; the physics gets it in convex pieces.

#include "engine/physics2d/collider2d.h"

namespace engine {

class PolygonCollider2D : public Collider2D {
public:
    const Outline& Points() const { return points_; }
    void SetPoints(Outline points);

    void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const override;
    void AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const override;

private:
    Outline Mapped(const PlanarAffine& toSpace) const;
    Outline points_{{-0.5f, -0.5f}, {0.5f, -0.5f}, {0.5f, 0.5f}, {-0.5f, 0.5f}};
};

}  // namespace engine
