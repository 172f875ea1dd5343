#include "engine/render/sprite_outline.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

/// Below this share of the picture's area an outline is worth its extra triangles.
constexpr float kWorthwhileShare = 0.95f;

/// The extent of the visible texels along the two axes and the two diagonals, in texels (x from
/// the left, y from the bottom, each texel its square).
struct Extent {
    float lowX = std::numeric_limits<float>::max(), highX = std::numeric_limits<float>::lowest();
    float lowY = lowX, highY = highX;
    float lowSum = lowX, highSum = highX;    ///< x + y
    float lowDiff = lowX, highDiff = highX;  ///< x - y
    bool empty = true;

    void Take(float x, float y) {
        empty = false;
        // The texel's four corners, so the outline holds all of it.
        lowX = std::min(lowX, x);
        highX = std::max(highX, x + 1.0f);
        lowY = std::min(lowY, y);
        highY = std::max(highY, y + 1.0f);
        lowSum = std::min(lowSum, x + y);
        highSum = std::max(highSum, x + y + 2.0f);
        lowDiff = std::min(lowDiff, x - y - 1.0f);
        highDiff = std::max(highDiff, x - y + 1.0f);
    }
};

}  // namespace

std::vector<glm::vec2> VisibleOutline(const platform::Image& picture, float margin) {
    if (picture.width <= 0 || picture.height <= 0) return {};
    Extent extent;
    for (int row = 0; row < picture.height; ++row) {
        const float y = float(picture.height - 1 - row);
        for (int x = 0; x < picture.width; ++x)
            if (picture.Pixel(x, row)[3] > 0) extent.Take(float(x), y);
    }
    if (extent.empty) return {};
    const float width = float(picture.width), height = float(picture.height);
    // The margin moves each edge out by that many texels. Filtering reads a square around a
    // point, so a diagonal edge moves out as far as that square's corner: x + y by twice the margin.
    const float diagonal = 2.0f * margin;
    const float x0 = std::max(0.0f, extent.lowX - margin), x1 = std::min(width, extent.highX + margin);
    const float y0 = std::max(0.0f, extent.lowY - margin), y1 = std::min(height, extent.highY + margin);
    const float s0 = extent.lowSum - diagonal, s1 = extent.highSum + diagonal;
    const float d0 = extent.lowDiff - diagonal, d1 = extent.highDiff + diagonal;
    // Each corner where an edge along an axis meets a diagonal, kept on that edge and inside the
    // picture.
    auto onBottom = [&](float x) { return glm::vec2(std::clamp(x, x0, x1), y0); };
    auto onTop = [&](float x) { return glm::vec2(std::clamp(x, x0, x1), y1); };
    auto onLeft = [&](float y) { return glm::vec2(x0, std::clamp(y, y0, y1)); };
    auto onRight = [&](float y) { return glm::vec2(x1, std::clamp(y, y0, y1)); };
    std::vector<glm::vec2> outline{onBottom(s0 - y0), onBottom(d1 + y0), onRight(x1 - d1), onRight(s1 - x1),
                                   onTop(s1 - y1),    onTop(d0 + y1),    onLeft(x0 - d0),  onLeft(s0 - x0)};
    for (glm::vec2& corner : outline) corner /= glm::vec2(width, height);
    if (OutlineArea(outline) > kWorthwhileShare) return {};
    return outline;
}

float OutlineArea(const std::vector<glm::vec2>& outline) {
    float twice = 0.0f;
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        twice += a.x * b.y - b.x * a.y;
    }
    return std::abs(twice) * 0.5f;
}

}  // namespace engine
