/*
 * Checks the drawn icons by reading their pixels back from the atlas texture. Icons() hands out
 * one shared atlas, and a sprite's uv rectangle, scaled by the atlas size, gives the pixels that
 * belong to it. One test judges the alpha channel for shape and soft edges, the other compares
 * average colours.
 */
#include "content/look/icons.h"

#include <gtest/gtest.h>

#include <algorithm>

TEST(Icons, EachIconIsAnAntiAliasedShapeWithAClearBackgroundInTheOneAtlas) {
    const engine::SpriteAtlas& icons = vantrel::content::Icons();
    EXPECT_EQ(&icons, &vantrel::content::Icons()) << "made once";
    const auto& atlas = icons.GetTexture()->Pixels();
    for (const char* name : {"leaf", "meat", "dna", "heart", "bubble", "speck", "glow"}) {
        ASSERT_TRUE(icons.Has(name)) << name;
        engine::Sprite sprite = icons.Get(name);
        EXPECT_EQ(sprite.texture, icons.GetTexture()) << name << " is not in the shared atlas";
        // The uv rectangle holds left, top, right and bottom as fractions of the atlas: x = 0.25
        // in an atlas 256 wide is column 64. Right and bottom are exclusive in the loops below.
        const int left = int(sprite.uvRect.x * float(atlas.width)), top = int(sprite.uvRect.y * float(atlas.height));
        const int right = int(sprite.uvRect.z * float(atlas.width)), bottom = int(sprite.uvRect.w * float(atlas.height));
        ASSERT_GT(right - left, 8) << name;
        ASSERT_GT(bottom - top, 8) << name;
        int clear = 0, partial = 0, maximum = 0;
        for (int y = top; y < bottom; ++y)
            for (int x = left; x < right; ++x) {
                const int alpha = atlas.Pixel(x, y)[3];
                // A comparison adds 1 or 0, so these count the fully clear pixels and the
                // half-covered ones.
                clear += alpha == 0;
                partial += alpha > 0 && alpha < 255;
                maximum = std::max(maximum, alpha);
            }
        EXPECT_EQ(atlas.Pixel(left, top)[3], 0) << name << ": the corner of its picture is not clear";
        EXPECT_GT(clear, 0) << name;
        // A smooth outline leaves part-covered pixels along its whole length, so the count must
        // exceed the picture's width; a hard-edged shape would have almost none.
        EXPECT_GT(partial, right - left) << name << " has hard edges";
        EXPECT_GT(maximum, 128) << name << " is barely visible";
    }
}

TEST(Icons, PlantsAndMeatAreToldApartByColour) {
    const engine::SpriteAtlas& icons = vantrel::content::Icons();
    const auto& atlas = icons.GetTexture()->Pixels();
    // Averages colour weighted by alpha, so the clear background does not count. A pixel with
    // green 1 at alpha 1 and one with green 0 at alpha 0.25 give 1 / 1.25 = 0.8. It needs at least
    // one visible pixel, or it would divide by zero.
    auto meanOpaqueColour = [&](const char* name) {
        engine::Sprite sprite = icons.Get(name);
        glm::vec4 sum(0.0f);
        float weight = 0.0f;
        for (int y = int(sprite.uvRect.y * float(atlas.height)); y < int(sprite.uvRect.w * float(atlas.height)); ++y)
            for (int x = int(sprite.uvRect.x * float(atlas.width)); x < int(sprite.uvRect.z * float(atlas.width)); ++x) {
                glm::vec4 colour = atlas.Get(x, y);
                sum += colour * colour.a;
                weight += colour.a;
            }
        return sum / weight;
    };
    glm::vec4 leaf = meanOpaqueColour("leaf"), meat = meanOpaqueColour("meat");
    EXPECT_GT(leaf.g, leaf.r) << "the leaf is green";
    EXPECT_GT(meat.r, meat.g) << "the meat is red";
}
