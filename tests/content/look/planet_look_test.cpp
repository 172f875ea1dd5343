/*
 * Checks that the planet palette has at least four different opaque colours, and that
 * AddPlanetColours gives a sphere the whole palette in the same order while leaving its working
 * copy unset.
 */
#include "content/look/planet_look.h"

#include "engine/scene/world.h"
#include "support/runtime_fixture.h"
#include "world/universe/planet_sphere.h"

namespace vantrel::content {
namespace {

class PlanetPaletteTest : public engine_test::RuntimeFixture {};

TEST_F(PlanetPaletteTest, ThePaletteHoldsDistinctOpaqueColoursAndEverySphereGetsAllOfThem) {
    const auto palette = PlanetPalette();
    ASSERT_GE(palette.size(), 4u);
    for (std::size_t i = 0; i < palette.size(); ++i) {
        EXPECT_EQ(palette[i].a, 1.0f);
        // Starting at i + 1 compares each pair once: four colours take six comparisons.
        for (std::size_t j = i + 1; j < palette.size(); ++j) EXPECT_NE(palette[i], palette[j]);
    }
    auto& object = world().CreateObject("Camera");
    SphereTest& sphere = AddPlanetColours(object);
    EXPECT_EQ(sphere.groundColor, palette);
    EXPECT_FALSE(sphere.cols.has_value()) << "the game camera relies on a fresh working copy";
}

}  // namespace
}  // namespace vantrel::content
