// The outline a sprite is drawn over: what it keeps of a picture and the quads that cover it.
#include "engine/render/sprite.h"
#include "engine/render/sprite_outline.h"

#include <glm/geometric.hpp>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>

namespace engine {
namespace {

/// A square picture, each texel visible where `shows` says so (texel centres in -1..1, y up).
platform::Image Picture(int side, const std::function<bool(glm::vec2)>& shows) {
    platform::Image image(side, side);
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x) {
            const glm::vec2 p((float(x) + 0.5f) / float(side) * 2.0f - 1.0f, 1.0f - (float(y) + 0.5f) / float(side) * 2.0f);
            image.Set(x, y, shows(p) ? glm::vec4(1.0f, 1.0f, 1.0f, 0.5f) : glm::vec4(0.0f));
        }
    return image;
}

/// True when `point` lies inside the convex, counter-clockwise `outline` (on an edge counts).
bool Inside(const std::vector<glm::vec2>& outline, glm::vec2 point) {
    for (std::size_t i = 0; i < outline.size(); ++i) {
        const glm::vec2 a = outline[i], b = outline[(i + 1) % outline.size()];
        if ((b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x) < -1e-6f) return false;
    }
    return true;
}

TEST(SpriteOutline, HoldsEveryVisibleTexelWithItsMarginAndLeavesTheClearCornersOut) {
    struct Case {
        const char* name;
        std::function<bool(glm::vec2)> shows;
        float largestArea;  ///< of the outline, in shares of the picture
    };
    const Case cases[] = {
        {"disc", [](glm::vec2 p) { return glm::length(p) < 0.8f; }, 0.78f},
        {"upright bar", [](glm::vec2 p) { return std::abs(p.x) < 0.2f && std::abs(p.y) < 0.9f; }, 0.4f},
        {"cell in a corner", [](glm::vec2 p) { return glm::length(p - glm::vec2(-0.5f, -0.5f)) < 0.4f; }, 0.35f},
        {"diamond", [](glm::vec2 p) { return std::abs(p.x) + std::abs(p.y) < 0.9f; }, 0.68f},
    };
    constexpr int kSide = 128;
    for (const Case& c : cases) {
        const platform::Image picture = Picture(kSide, c.shows);
        const std::vector<glm::vec2> outline = VisibleOutline(picture);
        ASSERT_EQ(outline.size(), 8u) << c.name;
        EXPECT_LT(OutlineArea(outline), c.largestArea) << c.name;
        // Every corner of a visible texel, pushed out by the margin, is inside.
        const float margin = kOutlineMarginTexels * 0.99f;
        int outside = 0;
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x) {
                if (picture.Pixel(x, y)[3] == 0) continue;
                const float up = float(kSide - 1 - y);
                for (glm::vec2 corner : {glm::vec2(-margin, -margin), glm::vec2(1 + margin, -margin),
                                         glm::vec2(-margin, 1 + margin), glm::vec2(1 + margin, 1 + margin)}) {
                    const glm::vec2 share = (glm::vec2(float(x), up) + corner) / float(kSide);
                    outside += !Inside(outline, glm::clamp(share, 0.0f, 1.0f));
                }
            }
        EXPECT_EQ(outside, 0) << c.name;
    }
}

TEST(SpriteOutline, APictureClearEverywhereOrFullToItsEdgesKeepsItsWholeRectangle) {
    EXPECT_TRUE(VisibleOutline(Picture(32, [](glm::vec2) { return false; })).empty());
    EXPECT_TRUE(VisibleOutline(Picture(32, [](glm::vec2) { return true; })).empty());
}

TEST(SpriteOutline, TheQuadsOverAnOutlineCoverItOnceAndFollowAFlip) {
    Sprite sprite;
    sprite.size = {4.0f, 2.0f};
    sprite.uvRect = {0.0f, 0.0f, 1.0f, 1.0f};
    sprite.outline = {{0.25f, 0.0f}, {0.75f, 0.0f}, {1.0f, 0.25f}, {1.0f, 0.75f},
                      {0.75f, 1.0f}, {0.25f, 1.0f}, {0.0f, 0.75f}, {0.0f, 0.25f}};
    for (bool flip : {false, true}) {
        const std::vector<SpriteCorners> quads = QuadsOf(sprite, glm::bvec2(flip, false));
        ASSERT_EQ(quads.size(), 3u);
        float area = 0.0f;
        for (const SpriteCorners& quad : quads) {
            // Two triangles from the first corner, as the renderer draws a quad.
            for (int t = 1; t <= 2; ++t) {
                const glm::vec2 a = quad.position[0], b = quad.position[t], c = quad.position[t + 1];
                area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
            }
            // Each corner reads the texel under it: u runs along x, flipped or not; v from the top.
            for (int i = 0; i < 4; ++i) {
                const glm::vec2 share = quad.position[i] / sprite.size + 0.5f;
                EXPECT_NEAR(quad.uv[i].x, flip ? 1.0f - share.x : share.x, 1e-5f);
                EXPECT_NEAR(quad.uv[i].y, 1.0f - share.y, 1e-5f);
            }
        }
        EXPECT_NEAR(area, OutlineArea(sprite.outline) * 8.0f, 1e-4f) << "flip " << flip;
    }
    sprite.outline.clear();
    EXPECT_EQ(QuadsOf(sprite).size(), 1u);
}

}  // namespace
}  // namespace engine
