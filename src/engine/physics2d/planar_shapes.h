#pragma once
/// The pieces a collider hands to the physics, already in its body's space: circles and convex
/// polygons of at most eight corners, counter-clockwise. `AddPolygon` cuts anything else
/// (concave, many-cornered, mirrored) into triangles first.

#include "engine/physics2d/convex_pieces.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

struct PlanarShapes {
    struct Circle {
        glm::vec2 center{0.0f};
        float radius = 0.0f;
    };

    /// The most corners one convex piece may have.
    static constexpr std::size_t kMaxCorners = 8;

    std::vector<Circle> circles;
    std::vector<Outline> polygons;

    void AddCircle(glm::vec2 center, float radius);
    /// Adds a closed outline of any winding; nothing for fewer than three points or no area.
    void AddPolygon(Outline outline);
    std::size_t Count() const { return circles.size() + polygons.size(); }
};

}  // namespace engine
