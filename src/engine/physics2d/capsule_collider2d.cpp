/*
 * Builds a capsule from a box and a circle at each end, or from one circle when it is no longer
 * than it is wide. Changing the size or direction only marks the shape for rebuilding through
 * ShapeChanged.
 */
#include "engine/physics2d/capsule_collider2d.h"

namespace engine {

void CapsuleCollider2D::SetSize(glm::vec2 size) {
    size_ = glm::max(size, glm::vec2(0.0f));
    ShapeChanged();
}

void CapsuleCollider2D::SetDirection(CapsuleDirection2D direction) {
    direction_ = direction;
    ShapeChanged();
}

void CapsuleCollider2D::BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const {
    const bool vertical = direction_ == CapsuleDirection2D::Vertical;
    const float length = vertical ? size_.y : size_.x;
    const float width = vertical ? size_.x : size_.y;
    const float radius = width * 0.5f;
    // A circle cannot become an ellipse, so the radii take the largest stretch, while the box
    // corners go through the full mapping.
    const float stretch = toSpace.LargestStretch();
    const glm::vec2 centre = Offset();
    // Distance from the centre to each circle's centre. The default size (0.5, 1) standing up has
    // radius 0.25 and reach 0.25, so the rounded ends finish at 0.5 and the total length stays 1.
    const float reach = length * 0.5f - radius;
    if (reach <= 0.0f) {  // no longer than wide: a circle
        out.AddCircle(toSpace.Apply(centre), radius * stretch);
        return;
    }
    const glm::vec2 along = vertical ? glm::vec2(0.0f, 1.0f) : glm::vec2(1.0f, 0.0f);
    const glm::vec2 across = vertical ? glm::vec2(1.0f, 0.0f) : glm::vec2(0.0f, 1.0f);
    out.AddCircle(toSpace.Apply(centre + along * reach), radius * stretch);
    out.AddCircle(toSpace.Apply(centre - along * reach), radius * stretch);
    out.AddPolygon({toSpace.Apply(centre - along * reach - across * radius), toSpace.Apply(centre - along * reach + across * radius),
                    toSpace.Apply(centre + along * reach + across * radius), toSpace.Apply(centre + along * reach - across * radius)});
}

}  // namespace engine
