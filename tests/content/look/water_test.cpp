/*
 * Checks the generated water pictures and the backdrop that uses them. The pictures must be
 * reproducible from size and seed and must repeat without a visible edge, which is measured by
 * comparing steps between neighbouring pixels with steps across the wrap. MakeWater is then
 * checked for its drawing state, for reusing the detail texture by seed, and for a triangle that
 * fills the screen.
 */
#include "content/look/water.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace {

constexpr int kSize = 64;

using Picture = decltype(vantrel::content::SpeckImage(1, 1));

/// The largest change of any channel between two horizontally or vertically neighbouring pixels,
/// across the inside of the picture or across its wrap seams.
struct Steps {
    int inside = 0;
    int seam = 0;
};

// Gives the largest step inside the picture and the largest across its wrap. It expects a picture
// of kSize by kSize, because the seam loop runs to kSize along both edges.
Steps NeighbourSteps(const Picture& image) {
    Steps steps;
    auto step = [&](int x0, int y0, int x1, int y1) {
        int most = 0;
        for (int c = 0; c < 4; ++c) most = std::max(most, std::abs(int(image.Pixel(x0, y0)[c]) - int(image.Pixel(x1, y1)[c])));
        return most;
    };
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x + 1 < image.width; ++x) steps.inside = std::max(steps.inside, step(x, y, x + 1, y));
    for (int x = 0; x < image.width; ++x)
        for (int y = 0; y + 1 < image.height; ++y) steps.inside = std::max(steps.inside, step(x, y, x, y + 1));
    for (int i = 0; i < kSize; ++i) {
        // When the picture repeats, its last column lies beside its first and its last row beside
        // its first row.
        steps.seam = std::max(steps.seam, step(image.width - 1, i, 0, i));
        steps.seam = std::max(steps.seam, step(i, image.height - 1, i, 0));
    }
    return steps;
}

}  // namespace

TEST(Water, DetailTexturesTileWithoutASeamAndFollowTheirSeed) {
    struct Maker {
        const char* name;
        // The three makers share one signature, size and seed, so a single pointer type holds
        // them.
        decltype(&vantrel::content::SpeckImage) make;
    };
    const Maker makers[] = {{"specks", vantrel::content::SpeckImage},
                            {"far shapes", vantrel::content::FarShapesImage},
                            {"detail", vantrel::content::WaterDetailImage}};
    for (const Maker& picture : makers) {
        auto image = picture.make(kSize, 7);
        // These must hold before NeighbourSteps reads the edges.
        ASSERT_EQ(image.width, kSize) << picture.name;
        ASSERT_EQ(image.height, kSize) << picture.name;
        Steps steps = NeighbourSteps(image);
        EXPECT_GT(steps.inside, 0) << picture.name << " is blank";
        // The picture's own contrast sets the limit: with inner steps up to 12, a wrap step of 9
        // goes unnoticed, while one of 80 would show as a line.
        EXPECT_LE(steps.seam, steps.inside) << picture.name << " shows an edge where it repeats";
        EXPECT_EQ(picture.make(kSize, 7).rgba, image.rgba) << picture.name << " is not made exactly again";
        EXPECT_NE(picture.make(kSize, 8).rgba, image.rgba) << picture.name << " ignores its seed";
    }
}

TEST(Water, TheDetailPacksCausticsSpecksAndFarShapesIntoItsChannels) {
    auto detail = vantrel::content::WaterDetailImage(kSize, 3);
    auto specks = vantrel::content::SpeckImage(kSize, 3);
    auto far = vantrel::content::FarShapesImage(kSize, 3);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x) {
            // The separate pictures carry their shape in alpha, and the detail picture stores
            // those alphas in green and blue. Size and seed must be the same in the three calls
            // for the pixels to match.
            ASSERT_EQ(detail.Pixel(x, y)[1], specks.Pixel(x, y)[3]);
            ASSERT_EQ(detail.Pixel(x, y)[2], far.Pixel(x, y)[3]);
            ASSERT_EQ(detail.Pixel(x, y)[3], 255);
        }
}

TEST(Water, IsABackdropBehindTheSceneThatSharesOneTexturePerSeed) {
    auto palette = vantrel::content::PondWater();
    auto water = vantrel::content::MakeWater(palette, 11);
    const engine::Material& material = *water.material;
    EXPECT_EQ(material.renderQueue, engine::kQueueBackground);
    EXPECT_FALSE(material.depthTest);
    EXPECT_FALSE(material.depthWrite);
    EXPECT_EQ(material.GetVector("_DeepColor"), palette.deep);

    auto texture = material.GetTexture("_DetailTex");
    ASSERT_NE(texture, nullptr);
    // Another palette with the same seed must give the same texture, and the same palette with
    // another seed a different one: the seed decides, not the colours.
    EXPECT_EQ(vantrel::content::MakeWater(vantrel::content::AlgaeWater(), 11).material->GetTexture("_DetailTex"), texture);
    EXPECT_NE(vantrel::content::MakeWater(palette, 12).material->GetTexture("_DetailTex"), texture);

    // One triangle that covers the whole of clip space, uv 0..1 across the screen.
    const auto& vertices = water.backdrop->Vertices();
    ASSERT_EQ(vertices.size(), 3u);
    for (const auto& vertex : vertices) {
        // Maps clip space -1..1 to uv 0..1. A vertex beyond the screen follows the same line, so
        // position 3 gets uv 2, and the visible part still runs from 0 to 1.
        EXPECT_FLOAT_EQ(vertex.uv.x, (vertex.position.x + 1.0f) * 0.5f);
        EXPECT_FLOAT_EQ(vertex.uv.y, (vertex.position.y + 1.0f) * 0.5f);
    }
    // The sign tells on which side of the edge a to b the point p lies; zero means on the edge.
    auto side = [](glm::vec3 a, glm::vec3 b, glm::vec2 p) { return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x); };
    for (glm::vec2 corner : {glm::vec2(-1, -1), glm::vec2(-1, 1), glm::vec2(1, -1), glm::vec2(1, 1)}) {
        float s0 = side(vertices[0].position, vertices[1].position, corner);
        float s1 = side(vertices[1].position, vertices[2].position, corner);
        float s2 = side(vertices[2].position, vertices[0].position, corner);
        // A corner is covered when it lies on the same side of the three edges. Both signs are
        // accepted, so the winding of the triangle does not matter, and a corner exactly on an
        // edge counts as covered.
        EXPECT_TRUE((s0 <= 0 && s1 <= 0 && s2 <= 0) || (s0 >= 0 && s1 >= 0 && s2 >= 0))
            << "screen corner " << corner.x << ", " << corner.y << " is not covered";
    }
}
