/*
 * Computes the rectangle a bubble's centre may lie in from the view, the title's band and the
 * bubble's radius. `Keep` clamps a point to the range from `Low` to `High`, and `Holds` asks
 * whether `Keep` would move it.
 */
#include "ui/menus/bubble_area.h"

#include <algorithm>
#include <cmath>

namespace vantrel::menus {

BubbleArea BubbleArea::OfView(glm::vec2 centre, float halfHeight, float aspect, float topBand) {
    BubbleArea area;
    area.centre = centre;
    area.halfSize = {std::max(0.0f, halfHeight * aspect), std::max(0.0f, halfHeight)};
    area.topBand = std::max(0.0f, topBand);
    return area;
}

glm::vec2 BubbleArea::Low(float radius) const {
    const glm::vec2 low{centre.x - halfSize.x + radius, centre.y - halfSize.y + radius};
    const glm::vec2 high{centre.x + halfSize.x - radius, centre.y + halfSize.y - topBand - radius};
    // When the bubble does not fit, the bounds cross and both functions fall back to the same
    // middle: half-width 1 and radius 3 give 2 and -2, so both return 0. That keeps low from
    // exceeding high, which `std::clamp` requires, so `High` must use the same bounds.
    return {std::min(low.x, (low.x + high.x) * 0.5f), std::min(low.y, (low.y + high.y) * 0.5f)};
}

glm::vec2 BubbleArea::High(float radius) const {
    const glm::vec2 low{centre.x - halfSize.x + radius, centre.y - halfSize.y + radius};
    const glm::vec2 high{centre.x + halfSize.x - radius, centre.y + halfSize.y - topBand - radius};
    return {std::max(high.x, (low.x + high.x) * 0.5f), std::max(high.y, (low.y + high.y) * 0.5f)};
}

glm::vec2 BubbleArea::Keep(glm::vec2 point, float radius) const {
    const glm::vec2 low = Low(radius);
    const glm::vec2 high = High(radius);
    return {std::clamp(point.x, low.x, high.x), std::clamp(point.y, low.y, high.y)};
}

bool BubbleArea::Holds(glm::vec2 point, float radius) const {
    // Allows for rounding at the edge of the range.
    constexpr float kSlack = 1e-4f;
    const glm::vec2 kept = Keep(point, radius);
    return std::abs(kept.x - point.x) <= kSlack && std::abs(kept.y - point.y) <= kSlack;
}

}  // namespace vantrel::menus
