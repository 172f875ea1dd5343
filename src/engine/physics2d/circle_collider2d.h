#pragma once
/// A circle of `Radius` (world units before scaling) around the collider's offset. Under an
/// uneven scale or a tilt it keeps the larger of its projected radii.

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D : public Collider2D {
public:
    float Radius() const { return radius_; }
    void SetRadius(float radius);

    void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const override;
    /// A composite joins the circle as a 16-sided polygon.
    void AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const override;

private:
    float radius_ = 0.5f;
};

}  // namespace engine
