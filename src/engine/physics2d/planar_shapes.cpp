/*
 * Turns away geometry too small or not finite without a word, and brings the rest into the form
 * the physics takes. A convex outline of few corners passes whole; any other goes through
 * Triangulate.
 */
#include "engine/physics2d/planar_shapes.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Shapes smaller than this (world units) cannot be held by the physics and are left out.
constexpr float kSmallestRadius = 1e-4f;
constexpr float kSmallestArea = 1e-6f;

bool IsConvexCounterClockwise(const Outline& outline) {
    const std::size_t n = outline.size();
    for (std::size_t i = 0; i < n; ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % n], c = outline[(i + 2) % n];
        // The cross product of two successive edges. Zero fails too, so a square with an extra
        // point midway along one side is cut into triangles.
        if ((b.x - a.x) * (c.y - b.y) - (b.y - a.y) * (c.x - b.x) <= 0.0f) return false;
    }
    return true;
}

}  // namespace

void PlanarShapes::AddCircle(glm::vec2 center, float radius) {
    // Written as a negated comparison so that a NaN radius is dropped as well.
    if (!(radius >= kSmallestRadius) || !std::isfinite(center.x) || !std::isfinite(center.y)) return;
    circles.push_back({center, radius});
}

void PlanarShapes::AddPolygon(Outline outline) {
    if (outline.size() < 3) return;
    for (glm::vec2 p : outline)
        if (!std::isfinite(p.x) || !std::isfinite(p.y)) return;
    const float doubleArea = SignedDoubleArea(outline);
    if (std::fabs(doubleArea) * 0.5f < kSmallestArea) return;
    // Must come before the convexity test, which accepts no clockwise outline.
    if (doubleArea < 0.0f) std::reverse(outline.begin(), outline.end());
    if (outline.size() <= kMaxCorners && IsConvexCounterClockwise(outline)) {
        polygons.push_back(std::move(outline));
        return;
    }
    for (const Triangle& t : Triangulate(outline)) polygons.push_back(Outline(t.begin(), t.end()));
}

}  // namespace engine
