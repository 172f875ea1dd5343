/*
 * Keeps the points as given and maps them afresh at each call, so the physics pieces and the
 * outlines come from the same corners.
 */
#include "engine/physics2d/polygon_collider2d.h"

namespace engine {

void PolygonCollider2D::SetPoints(Outline points) {
    points_ = std::move(points);
    ShapeChanged();
}

Outline PolygonCollider2D::Mapped(const PlanarAffine& toSpace) const {
    Outline mapped;
    mapped.reserve(points_.size());
    // The offset is added before the map, so it turns and scales with the object.
    for (glm::vec2 p : points_) mapped.push_back(toSpace.Apply(p + Offset()));
    return mapped;
}

void PolygonCollider2D::BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const { out.AddPolygon(Mapped(toSpace)); }

void PolygonCollider2D::AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const {
    if (points_.size() >= 3) out.push_back(Mapped(toSpace));
}

}  // namespace engine
