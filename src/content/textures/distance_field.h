#pragma once
/// Distance-field shapes and their drawing into anti-aliased sprites and icons. A shape is a
/// signed distance in shape units (negative inside) over the square [-1, 1]^2, y up. Shapes
/// combine (union, smooth union, cut) and are drawn with a one-pixel soft edge, so edges never
/// alias at any size. Pure functions; deterministic; no GPU needed.

#include "platform/picture/image.h"

#include <glm/vec2.hpp>
#include <glm/vec4.hpp>

#include <functional>

namespace vantrel::content {

using DistanceField = std::function<float(glm::vec2 point)>;

DistanceField Circle(glm::vec2 centre, float radius);
DistanceField RoundedBox(glm::vec2 centre, glm::vec2 halfSize, float cornerRadius);
DistanceField Capsule(glm::vec2 from, glm::vec2 to, float radius);
/// A star of `points` tips between the inner and outer radius, corners rounded by `rounding`.
DistanceField Star(glm::vec2 centre, int points, float outerRadius, float innerRadius, float rounding);
DistanceField Ring(glm::vec2 centre, float radius, float thickness);

DistanceField Union(DistanceField a, DistanceField b);
/// Union blended over `blend` units: the soft joins of organic shapes.
DistanceField SmoothUnion(DistanceField a, DistanceField b, float blend);
DistanceField Cut(DistanceField shape, DistanceField hole);

struct ShapeStyle {
    glm::vec4 fill{1.0f};
    glm::vec4 outline{0.0f, 0.0f, 0.0f, 0.0f};
    float outlineWidth = 0.0f;  ///< in shape units
    float shine = 0.0f;         ///< 0..1: a soft highlight towards the top left, for glossy icons
    float glow = 0.0f;          ///< shape units of soft halo outside the edge
};

/// Draws the shape into a square picture of `size` pixels (straight alpha, transparent outside).
platform::Image DrawShape(const DistanceField& shape, int size, const ShapeStyle& style);

/// Paints the shape over what `target` already holds, for pictures composed of many shapes. The
/// picture spans [-aspect, aspect] x [-1, 1] in shape units (aspect = width / height), so shapes
/// keep their proportions on a wide picture. Only the pixels inside the box from `low` to `high`
/// (shape units) are visited: pass the shape's reach to keep a busy picture quick to paint.
void PaintShape(platform::Image& target, const DistanceField& shape, const ShapeStyle& style, glm::vec2 low = glm::vec2(-1e6f),
                glm::vec2 high = glm::vec2(1e6f));

}  // namespace vantrel::content
