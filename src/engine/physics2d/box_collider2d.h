#pragma once
/// A rectangle of `Size` (world units before scaling) centred on the collider's offset.
/// Under a turned or unevenly scaled parent it becomes the parallelogram it projects to.

#include "engine/physics2d/collider2d.h"

namespace engine {

class CircleCollider2D;

class BoxCollider2D : public Collider2D {
public:
    glm::vec2 Size() const { return size_; }
    void SetSize(glm::vec2 size);

    void BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const override;
    void AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const override;

private:
    Outline Corners(const PlanarAffine& toSpace) const;
    glm::vec2 size_{1.0f, 1.0f};
};

/// Adds, on the circle's object, a box that stands in for `circle` in a composite: the size of
/// the circle's diameter, at the circle's offset, marked used by the composite. The circle is
/// left as it is; the caller switches it off or destroys it.
BoxCollider2D& AddBoxInPlaceOf(const CircleCollider2D& circle);

}  // namespace engine
