/*
 * Checks the geometry an Image writes into UiQuads for its sliced, filled and simple types,
 * without a canvas or a scene. One image, one quad list and one 200 x 100 rectangle serve all the
 * steps, so the list is cleared before each new Populate. CoveredArea reduces the outcome to a
 * single number, which lets the fill methods be compared without fixing how many quads each one
 * uses.
 */
#include "engine/ui/image.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace engine::ui {
namespace {

std::shared_ptr<Texture> Picture(int width, int height) { return std::make_shared<Texture>(platform::Image(width, height)); }

// Area covered by the quads (each split into its two triangles (0,1,2) (0,2,3)).
float CoveredArea(const UiQuads& quads) {
    // Half the absolute cross product, so the winding of a quad does not matter. Overlapping quads
    // count twice, which makes an overlap show up as too much area.
    auto triangle = [](glm::vec2 a, glm::vec2 b, glm::vec2 c) { return std::abs((b - a).x * (c - a).y - (b - a).y * (c - a).x) * 0.5f; };
    float area = 0.0f;
    for (const UiRun& run : quads.Runs())
        for (std::size_t i = 0; i + 3 < run.vertices.size(); i += 4) {
            // Four vertices in a row make one quad; the loop's bound keeps the last index inside
            // the run.
            const auto& v = run.vertices;
            area += triangle(v[i].position, v[i + 1].position, v[i + 2].position) + triangle(v[i].position, v[i + 2].position, v[i + 3].position);
        }
    return area;
}

TEST(UiImage, SlicedKeepsItsCornersFilledShowsItsFractionAndMasksCutQuadsAndUvs) {
    Image image;
    image.sprite.texture = Picture(64, 64);
    image.type = ImageType::Sliced;
    image.sliceBorder = glm::vec4(16);
    // A 16 pixel border at half scale makes corners 8 units wide, while their uv still spans 16 /
    // 64 = 0.25 of the texture.
    image.sliceScale = 0.5f;
    UiQuads quads;
    UiDrawContext context{quads};
    const UiRect rect{{0, 0}, {200, 100}};
    image.Populate(context, rect);
    ASSERT_EQ(quads.QuadCount(), 9u);
    const UiVertex* first = quads.Runs()[0].vertices.data();  // the lower-left corner cell
    EXPECT_EQ(first[2].position, glm::vec2(8, 8));
    EXPECT_FLOAT_EQ(first[2].uv.x, 0.25f);
    EXPECT_FLOAT_EQ(CoveredArea(quads), 200.0f * 100.0f);

    // Each expected area is the fraction of 200 * 100 = 20000: 0.3 gives 6000, and a quarter turn
    // gives 5000.
    const struct {
        FillMethod method;
        float amount;
        float area;
    } fills[] = {{FillMethod::Horizontal, 0.3f, 6000.0f}, {FillMethod::Vertical, 0.5f, 10000.0f},
                 {FillMethod::Radial, 0.25f, 5000.0f}, {FillMethod::Radial, 1.0f, 20000.0f}, {FillMethod::Horizontal, 0.0f, 0.0f}};
    for (const auto& fill : fills) {
        quads.Clear();
        image.type = ImageType::Filled;
        image.fillMethod = fill.method;
        image.fillAmount = fill.amount;
        image.Populate(context, rect);
        // The slack is two per cent plus one unit, so 6000 may be off by 121, and the empty fill
        // still has a tolerance above zero.
        EXPECT_NEAR(CoveredArea(quads), fill.area, fill.area * 0.02f + 1.0f) << int(fill.method) << " " << fill.amount;
    }

    // Clipped to the left half: half the area, and the uv stops halfway across.
    quads.Clear();
    quads.SetClip(UiRect{{0, 0}, {100, 100}});
    image.type = ImageType::Simple;
    image.Populate(context, rect);
    ASSERT_EQ(quads.QuadCount(), 1u);
    EXPECT_FLOAT_EQ(CoveredArea(quads), 10000.0f);
    EXPECT_FLOAT_EQ(quads.Runs()[0].vertices[2].uv.x, 0.5f);
}

}  // namespace
}  // namespace engine::ui
