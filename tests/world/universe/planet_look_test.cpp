// The planet look: the palette draws that tie a planet of the map to the world colours of the
// game played on it, the climates' colours, and the draw counts the saved universe depends on.
#include "world/universe/planet_look.h"

#include "content/look/planet_look.h"
#include "framework/core/random_generate.h"
#include "support/runtime_fixture.h"
#include "world/camera/game_camera.h"
#include "world/universe/planet_sphere.h"

#include <glm/geometric.hpp>

#include <algorithm>

using namespace vantrel;
using MyFramework::RandomGenerate;

namespace {

/// How many draws a step took: the draw after it, found in a fresh generator of the same seed.
int DrawsTaken(std::int32_t seed, float next) {
    // The caller draws its argument before this reseeds, so it is the first value after the step
    // under test. A step that took three draws leaves the fourth value, found at index 3. The
    // result is -1 when none of the first 64 values match, and the shared generator is left
    // reseeded and moved on.
    RandomGenerate::SetSeed(seed);
    for (int i = 0; i < 64; ++i)
        if (RandomGenerate::Value() == next) return i;
    return -1;
}

// Alpha is left out because halving a colour, as for a hot planet, halves its alpha too. The other
// three parts must match exactly.
bool SameColour(glm::vec4 a, glm::vec4 b) { return a.r == b.r && a.g == b.g && a.b == b.b; }

class PlanetColours : public engine_test::RuntimeFixture {};

}  // namespace

TEST_F(PlanetColours, TheMapsPlanetAndTheGameCameraDrawTheSameThreeColoursAndAFourthIsNew) {
    constexpr std::int32_t kPlanet = 4242;
    auto& sphereObject = world().CreateObject("Planet");
    SphereTest& planet = content::AddPlanetColours(sphereObject);
    planet.planetM = content::LivingPlanetMaterial();
    auto& renderer = sphereObject.AddComponent<engine::MeshRenderer>();
    planet.rend = engine::Ref<engine::MeshRenderer>(renderer);
    planet.GenPlanet(kPlanet);

    // The camera learns its planet number from this service during the frame below, so it has to
    // be in place first. It is static and is therefore cleared again right after that frame. Using
    // the number that GenPlanet got is what makes the two sets of colours comparable.
    CamContrl::SetServices({[] { return kPlanet; }});
    auto& cameraObject = world().CreateObject("Camera");
    cameraObject.AddComponent<engine::Camera>();
    SphereTest& palette = content::AddPlanetColours(cameraObject);
    auto& camera = cameraObject.AddComponent<CamContrl>();
    Frames(1);
    CamContrl::SetServices({});

    EXPECT_TRUE(SameColour(camera.mainColor0L, planet.water));
    EXPECT_TRUE(SameColour(camera.travaColorL, planet.trava));
    EXPECT_TRUE(SameColour(camera.groungColorL, planet.ground));
    EXPECT_TRUE(SameColour(*renderer.material->GetVector("WaterColor"), planet.water));

    // The camera's working copy lost three entries: a fourth draw comes from the other five.
    const glm::vec4 fourth = palette.GetColor();
    const auto all = content::PlanetPalette();
    for (glm::vec4 drawn : {planet.water, planet.trava, planet.ground}) EXPECT_FALSE(SameColour(fourth, drawn));
    EXPECT_TRUE(std::any_of(all.begin(), all.end(), [&](glm::vec4 c) { return SameColour(c, fourth); }));
}

TEST(PlanetLook, EachClimateTakesItsDrawsAndItsColours) {
    const auto palette = content::PlanetPalette();
    struct Case {
        // The three flags in the table stand in the order frost, hot, gaz.
        Climate climate;
        bool cloud;
        int draws;
    };
    const Case cases[] = {
        {{false, false, true}, true, 12},    // gas giant
        {{false, true, false}, true, 12},    // hot
        {{true, false, false}, true, 12},    // frosty
        {{false, false, false}, false, 13},  // normal without clouds
        {{false, false, false}, true, 18},   // normal with clouds
    };
    for (const Case& c : cases) {
        // The seed goes in as an argument and the count is taken against the same 77. Clouds are
        // asked for in the first three cases too, but an uninhabitable planet gets none and stays
        // at 12 draws; on a normal planet they cost 18 - 13 = 5 more.
        const PlanetLook look = DrawPlanetLook(77, c.climate, palette, c.cloud);
        EXPECT_EQ(DrawsTaken(77, RandomGenerate::Value()), c.draws) << KindName(c.climate);
        if (c.climate.gaz) {
            EXPECT_TRUE(SameColour(look.main, look.water));
        }
        if (c.climate.hot) {
            EXPECT_TRUE(SameColour(look.main, look.sand * 0.5f));
        }
        if (c.climate.frost) {
            EXPECT_TRUE(SameColour(look.main, kFrostGrey));
        }
        EXPECT_EQ(look.terrainShape > 0, !c.climate.Uninhabitable());
        EXPECT_EQ(look.cloud.has_value(), c.cloud && !c.climate.Uninhabitable());
        if (look.cloud) {
            EXPECT_FLOAT_EQ(look.cloud->a, 0.6f);
        }
    }
    // Several flags may be set at once: gas wins over hot, and hot over frost.
    EXPECT_EQ(KindName({true, true, true}), "gas");
    EXPECT_EQ(KindName({true, true, false}), "hot");
}

TEST(PlanetLook, AUsedUpPaletteIsRefilledAndStillTakesOneDraw) {
    const std::vector<glm::vec4> two{{1, 0, 0, 1}, {0, 1, 0, 1}};
    // Starts without a value, so the first call has to fill the working copy from the palette. Two
    // draws use up both colours; the third finds the copy empty, refills it with two and takes
    // one, which leaves one.
    std::optional<std::vector<glm::vec4>> cols;
    RandomGenerate::SetSeed(5);
    DrawPaletteColour(two, cols);
    DrawPaletteColour(two, cols);
    ASSERT_TRUE(cols->empty());
    const glm::vec4 third = DrawPaletteColour(two, cols);
    EXPECT_TRUE(SameColour(third, two[0]) || SameColour(third, two[1]));
    EXPECT_EQ(cols->size(), 1u);
    EXPECT_EQ(DrawsTaken(5, RandomGenerate::Value()), 3);

    // No palette at all: white, after its one draw.
    std::optional<std::vector<glm::vec4>> none;
    RandomGenerate::SetSeed(5);
    EXPECT_TRUE(SameColour(DrawPaletteColour({}, none), glm::vec4(1.0f)));
    EXPECT_EQ(DrawsTaken(5, RandomGenerate::Value()), 1);
}

TEST_F(PlanetColours, AGasGiantIsNotTurnedAndOtherPlanetsTurnWithoutChangingTheirColours) {
    auto& planetObject = world().CreateObject("Planet");
    auto& surface = world().CreateObject("Surface", &planetObject);
    auto& renderer = surface.AddComponent<engine::MeshRenderer>();
    SphereTest& sphere = content::AddPlanetColours(planetObject);
    sphere.planetM = content::LivingPlanetMaterial();
    sphere.gazM = content::GasPlanetMaterial();
    sphere.rend = engine::Ref<engine::MeshRenderer>(renderer);
    sphere.gaz = true;
    sphere.GenPlanet(31);
    EXPECT_EQ(surface.transform.LocalEulerAngles(), glm::vec3(0.0f));
    EXPECT_EQ(renderer.material->GetShader(), sphere.gazM->GetShader());

    sphere.gaz = false;
    sphere.GenPlanet(31);
    const glm::vec4 water = sphere.water;
    const glm::quat firstTurn = surface.transform.LocalRotation();
    // The same number is generated a second time. The colours repeat but the turn does not, so the
    // turn cannot depend on the number alone.
    sphere.GenPlanet(31);
    EXPECT_TRUE(SameColour(sphere.water, water));
    EXPECT_NE(surface.transform.LocalRotation(), firstTurn);
    EXPECT_NE(renderer.material, sphere.planetM) << "each planet gets a copy of its material";
}

TEST_F(PlanetColours, ADentStaysInsideItsHeightBandAndASmallHeightDentsInwards) {
    constexpr float kReach = 0.3f;
    RandomGenerate::SetSeed(3);
    // Repeats the first draw that Vidavl will make from seed 3, giving a radius between 0.21 and
    // 0.3, so that a vertex can be put 0.01 inside the rim. The generator is seeded with 3 again
    // before each call to keep the two in step.
    const float radius = (0.7f + 0.3f * RandomGenerate::Value()) * kReach;  // the dent's own draw
    auto& rock = world().CreateObject("Rock");
    SphereTest& sphere = rock.AddComponent<SphereTest>();
    // The centre, a vertex just inside the dent's rim, and one out of its reach.
    sphere.vec0 = {{0.5f, 0.0f, 0.0f}, {0.5f, radius - 0.01f, 0.0f}, {-0.5f, 0.0f, 0.0f}};
    const float height = 0.9f * radius / kReach;  // r0 x h / R = 0.9: the factor becomes -1 / 0.9
    struct Case {
        bool rock;
        bool rimMoves;
    };
    for (const Case c : {Case{true, true}, Case{false, false}}) {
        sphere.hot = c.rock;  // a rock's band is -0.25..0.25, a planet's 0..0.25
        // Both the vertices and their heights start afresh, so the second case does not begin with
        // the dent of the first.
        sphere.vec = sphere.vec0;
        sphere.high.assign(3, 0.0f);
        RandomGenerate::SetSeed(3);
        sphere.Vidavl(0, kReach, height);
        EXPECT_EQ(sphere.vec[0], sphere.vec0[0]) << "at the centre the dent would leave the band";
        EXPECT_EQ(sphere.vec[2], sphere.vec0[2]) << "out of reach";
        // The rim vertex would sink by 0.1 / 0.9, about 0.11. That lies within a rock's band,
        // which reaches down to -0.25, so the vertex moves; a planet's band ends at 0, so there it
        // stays where it was.
        if (c.rimMoves) {
            EXPECT_NEAR(sphere.high[1], -0.1f / 0.9f, 1e-4f);
            EXPECT_LT(glm::length(sphere.vec[1]), glm::length(sphere.vec0[1]));
        } else {
            EXPECT_EQ(sphere.vec[1], sphere.vec0[1]) << "a planet is never dented below its surface";
        }
    }
}
