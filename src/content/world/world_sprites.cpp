#include "content/world/world_sprites.h"

#include "content/textures/distance_field.h"

#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <cmath>

namespace vantrel::content {
namespace {

constexpr int kSize = 128;
constexpr float kPixelsPerUnit = 128.0f;

/// Draws `alpha(p)` (p in [-1, 1]^2, y up) into a white picture.
template <class Alpha>
platform::Image Soft(int size, Alpha alpha) {
    platform::Image image(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float half = float(size) / 2.0f;
            glm::vec2 p((float(x) + 0.5f) / half - 1.0f, 1.0f - (float(y) + 0.5f) / half);
            image.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, glm::clamp(alpha(p), 0.0f, 1.0f)));
        }
    return image;
}

platform::Image Bubble() {
    // A thin bright rim over a faint body, and a glint at the upper left.
    auto ring = Ring({0, 0}, 0.82f, 0.07f);
    auto glint = SmoothUnion(Capsule({-0.46f, 0.2f}, {-0.22f, 0.5f}, 0.08f), Circle({-0.16f, 0.58f}, 0.05f), 0.05f);
    platform::Image body = Soft(kSize, [](glm::vec2 p) {
        const float d = glm::length(p);
        return d < 0.84f ? 0.12f + 0.22f * d * d : 0.0f;
    });
    platform::Image rim = DrawShape(Union(ring, glint), kSize, {{1.0f, 1.0f, 1.0f, 0.85f}, {0, 0, 0, 0}, 0.0f, 0.0f, 0.04f});
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            const glm::vec4 a = rim.Get(x, y), b = body.Get(x, y);
            const float alpha = a.a + b.a * (1.0f - a.a);
            body.Set(x, y, glm::vec4(1.0f, 1.0f, 1.0f, alpha));
        }
    return body;
}

platform::Image Spot() {
    // Darker at the middle, fading out far before the edge: a shape blurred by depth.
    return Soft(kSize, [](glm::vec2 p) {
        const float wobble = 1.0f + 0.08f * std::sin(3.0f * std::atan2(p.y, p.x));
        const float d = glm::length(p) * wobble;
        return 1.0f - glm::smoothstep(0.15f, 0.95f, d);
    });
}

platform::Image Plankton() {
    // A round shell with a lattice of pores and spines, softened all over.
    return Soft(kSize, [](glm::vec2 p) {
        const float r = glm::length(p);
        const float a = std::atan2(p.y, p.x);
        const float spines = std::pow(std::abs(std::cos(a * 4.5f)), 24.0f) * (1.0f - glm::smoothstep(0.55f, 0.98f, r));
        const float shell = 1.0f - glm::smoothstep(0.52f, 0.62f, r);
        const float pores = 0.5f + 0.5f * std::cos(14.0f * p.x) * std::cos(14.0f * p.y);
        const float rim = 1.0f - glm::smoothstep(0.0f, 0.08f, std::abs(r - 0.55f));
        return std::max({shell * (0.35f + 0.35f * pores), rim * 0.9f, spines * 0.7f});
    });
}

platform::Image Net() {
    // Fine threads, knotted where they cross, in a rounded square that frays at its edges.
    return Soft(256, [](glm::vec2 p) {
        constexpr float kCells = 7.0f;
        // The threads sag and wander a little, as a net in the water does.
        const glm::vec2 wavy = p + 0.035f * glm::vec2(std::sin(5.0f * p.y + 1.0f), std::sin(4.0f * p.x + 2.0f));
        const glm::vec2 cell = glm::abs(glm::fract(wavy * kCells * 0.5f + 0.5f) - 0.5f);
        const float thread = 1.0f - glm::smoothstep(0.015f, 0.045f, std::min(cell.x, cell.y));
        const float knot = 1.0f - glm::smoothstep(0.05f, 0.1f, glm::length(cell - glm::vec2(0.0f)));
        const glm::vec2 q = glm::max(glm::abs(p) - glm::vec2(0.7f), glm::vec2(0.0f));
        const float edge = 1.0f - glm::smoothstep(0.0f, 0.25f, glm::length(q));
        return std::max(thread * 0.8f, knot) * edge;
    });
}

platform::Image Streak() {
    return Soft(64, [](glm::vec2 p) {
        const glm::vec2 stretched(p.x, p.y * 3.0f);
        return (1.0f - glm::smoothstep(0.2f, 1.0f, glm::length(stretched))) * 0.9f;
    });
}

platform::Image Speck() {
    return Soft(64, [](glm::vec2 p) { return 1.0f - glm::smoothstep(0.3f, 1.0f, glm::length(p)); });
}

}  // namespace

const engine::SpriteAtlas& WorldSprites() {
    static const engine::SpriteAtlas atlas({{"bubble", Bubble(), kPixelsPerUnit},
                                            {"spot", Spot(), kPixelsPerUnit},
                                            {"plankton", Plankton(), kPixelsPerUnit},
                                            {"net", Net(), 256.0f},
                                            {"streak", Streak(), 64.0f},
                                            {"speck", Speck(), 64.0f}});
    return atlas;
}

}  // namespace vantrel::content
