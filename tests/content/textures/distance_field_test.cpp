#include "content/textures/distance_field.h"

#include "content/textures/noise.h"

#include <gtest/gtest.h>

namespace vantrel::content {
namespace {

TEST(DistanceField, DrawsShapesWithASoftOnePixelEdge) {
    platform::Image image = DrawShape(Circle({0, 0}, 0.5f), 64, {});
    EXPECT_EQ(image.Pixel(32, 32)[3], 255);  // inside
    EXPECT_EQ(image.Pixel(2, 2)[3], 0);      // outside
    // Along a row through the centre the edge has partly covered pixels, never a hard step.
    int partial = 0;
    for (int x = 0; x < 64; ++x) {
        int alpha = image.Pixel(x, 32)[3];
        if (alpha > 0 && alpha < 255) ++partial;
    }
    EXPECT_GE(partial, 2);
    EXPECT_LE(partial, 4);
}

TEST(DistanceField, CombinesShapes) {
    auto left = Circle({-0.4f, 0}, 0.3f), right = Circle({0.4f, 0}, 0.3f);
    EXPECT_LT(Union(left, right)({0.4f, 0}), 0.0f);
    EXPECT_GT(Union(left, right)({0.0f, 0}), 0.0f);
    EXPECT_LT(SmoothUnion(left, right, 0.4f)({0.0f, 0}), 0.0f);  // the soft join fills the gap
    EXPECT_GT(Cut(Circle({0, 0}, 0.8f), Circle({0, 0}, 0.3f))({0, 0}), 0.0f);
    EXPECT_LT(Star({0, 0}, 5, 0.9f, 0.4f, 0.02f)({0, 0.8f}), 0.0f);  // a tip points up
    EXPECT_GT(Star({0, 0}, 5, 0.9f, 0.4f, 0.02f)({0, -0.8f}), 0.0f);  // a notch points down
}

TEST(ProceduralTextures, TileSeamlesslyAndRepeatForASeed) {
    const int size = 64;
    for (const platform::Image& image :
         {TileableNoise(size, 4, 3, 9u), Caustics(size, 4, 9u), SkinPatternImage(SkinPattern::Spots, size, 9u)}) {
        // The step across the wrap is no larger than the steps inside the tile.
        float worstInside = 0.0f, worstAcross = 0.0f;
        for (int y = 0; y < size; ++y) {
            for (int x = 0; x + 1 < size; ++x)
                worstInside = std::max(worstInside, std::abs(image.Get(x + 1, y).a + image.Get(x + 1, y).r - image.Get(x, y).a - image.Get(x, y).r));
            worstAcross = std::max(worstAcross, std::abs(image.Get(0, y).a + image.Get(0, y).r - image.Get(size - 1, y).a - image.Get(size - 1, y).r));
        }
        EXPECT_LE(worstAcross, worstInside * 1.5f + 0.02f);
    }
    EXPECT_EQ(Caustics(32, 4, 5u).rgba, Caustics(32, 4, 5u).rgba);
    EXPECT_NE(Caustics(32, 4, 5u).rgba, Caustics(32, 4, 6u).rgba);
}

}  // namespace
}  // namespace vantrel::content
