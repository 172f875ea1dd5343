/*
 * Lays a rectangle onto the plane as four mapped corners, which serve both as the collider's own
 * polygon and as the outline for a composite.
 */
#include "engine/physics2d/box_collider2d.h"

#include "engine/physics2d/circle_collider2d.h"
#include "engine/scene/object.h"

namespace engine {

void BoxCollider2D::SetSize(glm::vec2 size) {
    // Negative sides become 0, so the half extents in Corners never swap the corners round.
    size_ = glm::max(size, glm::vec2(0.0f));
    ShapeChanged();
}

// Before mapping, the corners run counter-clockwise from the lower left: size (2, 1) at offset (3,
// 0) gives (2, -0.5), (4, -0.5), (4, 0.5), (2, 0.5). A mirroring `toSpace` reverses that order.
Outline BoxCollider2D::Corners(const PlanarAffine& toSpace) const {
    const glm::vec2 half = size_ * 0.5f;
    const glm::vec2 centre = Offset();
    return {toSpace.Apply(centre + glm::vec2(-half.x, -half.y)), toSpace.Apply(centre + glm::vec2(half.x, -half.y)),
            toSpace.Apply(centre + glm::vec2(half.x, half.y)), toSpace.Apply(centre + glm::vec2(-half.x, half.y))};
}

void BoxCollider2D::BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const { out.AddPolygon(Corners(toSpace)); }

void BoxCollider2D::AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const { out.push_back(Corners(toSpace)); }

BoxCollider2D& AddBoxInPlaceOf(const CircleCollider2D& circle) {
    auto& box = circle.GetObject().AddComponent<BoxCollider2D>();
    const float diameter = circle.Radius() * 2.0f;
    box.SetSize({diameter, diameter});
    box.SetOffset(circle.Offset());
    // Marked last: until the flag is set, size and offset changes do not reach the composite, so a
    // Synchronous one makes its union from the finished box.
    box.SetUsedByComposite(true);
    return box;
}

}  // namespace engine
