/*
 * Gives the physics a true circle, but a composite a polygon, since the union works on outlines of
 * points.
 */
#include "engine/physics2d/circle_collider2d.h"

#include <glm/gtc/constants.hpp>

#include <cmath>

namespace engine {

void CircleCollider2D::SetRadius(float radius) {
    radius_ = std::max(radius, 0.0f);
    ShapeChanged();
}

void CircleCollider2D::BuildShapes(const PlanarAffine& toSpace, PlanarShapes& out) const {
    // Under a scale of (2, 1), a radius of 0.5 becomes 1.
    out.AddCircle(toSpace.Apply(Offset()), radius_ * toSpace.LargestStretch());
}

void CircleCollider2D::AppendOutlines(const PlanarAffine& toSpace, std::vector<Outline>& out) const {
    constexpr int kSides = 16;
    Outline outline;
    for (int i = 0; i < kSides; ++i) {
        // Steps of 22.5 degrees; `i` stops at 15, so the first point is not repeated at the end.
        // The corners lie on the circle and the sides slightly within it.
        const float angle = 2.0f * glm::pi<float>() * static_cast<float>(i) / kSides;
        outline.push_back(toSpace.Apply(Offset() + radius_ * glm::vec2(std::cos(angle), std::sin(angle))));
    }
    out.push_back(std::move(outline));
}

}  // namespace engine
