#pragma once
/// Cuts a simple polygon (convex or not, with holes or not) into triangles, for the physics,
/// which only knows convex pieces. Ear clipping: holes are first joined to the outline by a
/// bridge to their rightmost point. Slivers thinner than the physics can hold are dropped.

#include <glm/glm.hpp>

#include <array>
#include <span>
#include <vector>

namespace engine {

using Outline = std::vector<glm::vec2>;
using Triangle = std::array<glm::vec2, 3>;

/// Twice the signed area: positive when the points run counter-clockwise.
float SignedDoubleArea(std::span<const glm::vec2> outline);

/// The triangles of `outer` minus `holes`, each counter-clockwise. Either winding is accepted
/// for every ring. A ring with fewer than three points adds nothing.
std::vector<Triangle> Triangulate(const Outline& outer, std::span<const Outline> holes = {});

}  // namespace engine
