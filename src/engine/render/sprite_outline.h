#pragma once
/// The outline of what a picture shows, for `Sprite::outline`: an octagon (edges along the axes
/// and the diagonals) around every texel that is not fully clear, a margin wider on each side for
/// filtering and for the smaller mip levels, where one texel stands for several. Pure CPU work.

#include "platform/picture/image.h"

#include <glm/vec2.hpp>

#include <vector>

namespace engine {

/// Texels of margin around the visible ones: what linear filtering reaches down to the level of a
/// quarter of the size (one texel there is four, and filtering reads one beyond).
inline constexpr float kOutlineMarginTexels = 8.0f;

/// The eight corners, counter-clockwise from the bottom edge, in shares of the picture (0..1 from
/// its lower left); empty when no texel shows anything or the octagon would hardly be smaller
/// than the picture (then its whole rectangle is drawn).
std::vector<glm::vec2> VisibleOutline(const platform::Image& picture, float margin = kOutlineMarginTexels);

/// The area of a convex outline, in shares of its rectangle (1 for the whole of it).
float OutlineArea(const std::vector<glm::vec2>& outline);

}  // namespace engine
