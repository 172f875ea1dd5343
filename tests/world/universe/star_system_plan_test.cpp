// A star system's seeded plan and the view built from it: climates by orbit, planets that hold
// a creature, the planet objects a system shows, and the belt.
#include "world/universe/star_system_plan.h"

#include "content/look/planet_look.h"
#include "content/scenes/universe_scene.h"
#include "framework/core/random_generate.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/saves/creature_store.h"
#include "support/runtime_fixture.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/star_system.h"

using namespace vantrel;

// Tries both sides of each limit: orbits below 160 are hot, those above 240 are frosty, and 160
// and 240 themselves are temperate.
TEST(StarSystemPlan, TheOrbitDecidesTheClimateAtItsEdges) {
    struct Case {
        std::int32_t r;
        bool hot, frost;
    };
    for (const Case c : {Case{120, true, false}, Case{159, true, false}, Case{160, false, false}, Case{240, false, false},
                         Case{241, false, true}, Case{279, false, true}}) {
        const Climate climate = OrbitClimate(c.r);
        EXPECT_EQ(climate.hot, c.hot) << c.r;
        EXPECT_EQ(climate.frost, c.frost) << c.r;
    }
}

// Plans one star twice, without creatures and with one on its first planet, and compares the two
// plans.
TEST(StarSystemPlan, ACreaturesPlanetIsAlwaysHabitableAndTheOthersKeepTheirPlans) {
    const auto palette = content::PlanetPalette();
    // A star whose first planet is uninhabitable on its own (found by trying ids).
    std::int32_t star = 6;
    while (!PlanPlanet(star, 0, 3, false, palette, true).look.climate.Uninhabitable()) star += 6;
    const SystemPlan wild = PlanSystem(star, 3, {}, palette, true);
    // The first planet carries the star's own id, so listing that id puts the creature on planet
    // 0.
    const std::int32_t lives[] = {star};
    const SystemPlan settled = PlanSystem(star, 3, lives, palette, true);
    const PlanetPlan& home = settled.planets[0];
    EXPECT_FALSE(home.look.climate.Uninhabitable());
    // The orbit and size stay as drawn. The creature changes the climate, not the place, so a home
    // may lie where OrbitClimate alone would call it hot or frosty.
    EXPECT_EQ(home.r, wild.planets[0].r);
    EXPECT_EQ(home.l, wild.planets[0].l);
    EXPECT_GT(home.look.terrainShape, 0);
    // The other planets must not notice the creature: a planet's position and kind may not depend
    // on what lives next door.
    for (int i = 1; i < 3; ++i) {
        EXPECT_EQ(settled.planets[i].position, wild.planets[i].position);
        EXPECT_EQ(KindName(settled.planets[i].look.climate), KindName(wild.planets[i].look.climate));
    }
    EXPECT_EQ(settled.belt.size(), 50u);
    for (const glm::vec3 rock : settled.belt) {
        // The distance is measured in the x-y plane, and z is the belt's thickness, checked on its
        // own.
        const float a = std::sqrt(rock.x * rock.x + rock.y * rock.y);
        EXPECT_GE(a, 599.0f);
        EXPECT_LT(a, 1000.0f);
        EXPECT_GE(rock.z, -200.0f);
        EXPECT_LT(rock.z, 200.0f);
    }
}

// Plans the third of five planets for 39 star ids, 6 to 234, so that the limits are tried on many
// draws.
TEST(StarSystemPlan, SizesOrbitsAndPhasesStayInTheirRanges) {
    const auto palette = content::PlanetPalette();
    for (std::int32_t id = 6; id < 6 * 40; id += 6) {
        const PlanetPlan plan = PlanPlanet(id, 2, 5, false, palette, true);
        EXPECT_GE(plan.l, 35);
        EXPECT_LE(plan.l, 44);
        EXPECT_GE(plan.r, 120);
        EXPECT_LE(plan.r, 279);
        EXPECT_GE(plan.z, -50);
        EXPECT_LE(plan.z, 49);
        // The even share for index 2 of 5 is 2 / 5 = 0.4, and the draw may shift it by 6 percent,
        // to between 0.376 and 0.424.
        EXPECT_NEAR(plan.phase, 0.4f, 0.4f * 0.06f + 1e-6f);
        // Size times radius is always 60: l = 40 gives 1.5 and l = 35 about 1.71. The view scales
        // the planet by l, which cancels the difference.
        EXPECT_FLOAT_EQ(plan.colliderRadius, 1.5f / float(plan.l) * 40.0f);
        // num counts from one, so index 2 becomes 3.
        EXPECT_EQ(plan.num, 3);
    }
}

namespace {

// Builds the whole universe scene, because the system is an object of that scene.
class StarSystemView : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        content::BuildUniverseScene(world());
        Frames(2);
        system = world().Find("StarSystem")->GetComponent<StarSystem>();
    }
    // The size of planets does not tell how many are shown, since inactive spares are in it too.
    int ActivePlanets() const {
        int active = 0;
        for (const auto& planet : system->planets) active += planet->ActiveSelf() ? 1 : 0;
        return active;
    }
    engine::Ref<StarSystem> system;
};

}  // namespace

TEST_F(StarSystemView, EachOpeningShowsExactlyTheStarsPlanetsBuiltFromTheirPlans) {
    const std::int32_t one[] = {60};
    system->Generate(one);
    EXPECT_EQ(system->planets.size(), 6u);
    EXPECT_EQ(ActivePlanets(), 1);
    // Opened again with more planets, every one of them shows, the first ones too.
    const std::int32_t four[] = {60, 61, 62, 63};
    // There is no Eraze in between, so Generate itself has to cope with what the previous opening
    // left.
    system->Generate(four);
    EXPECT_EQ(ActivePlanets(), 4);
    for (int i = 0; i < 4; ++i) EXPECT_TRUE(system->planets[std::size_t(i)]->ActiveSelf()) << i;

    const auto palette = content::PlanetPalette();
    for (int i = 0; i < 4; ++i) {
        const auto world = system->PlanetAt(std::size_t(i));
        // The index and the count of 4 must match the opened list, because the phase depends on
        // both. The same arguments give the same plan, which allows exact comparison.
        const PlanetPlan plan = PlanPlanet(four[i], i, 4, false, palette, true);
        EXPECT_EQ(world->id, plan.id);
        EXPECT_EQ(world->num, i + 1);
        EXPECT_EQ(world->GetObject().transform.LocalPosition(), plan.position);
        EXPECT_EQ(world->GetObject().transform.LocalScale(), glm::vec3(float(plan.l)));
        auto sphere = world->GetObject().GetComponentInChildren<SphereTest>(true);
        EXPECT_EQ(KindName({sphere->frost, sphere->hot, sphere->gaz}), KindName(plan.look.climate));
    }
    EXPECT_EQ(system->asteroids.size(), 50u);
    // Eraze empties the planet list at once. The belt is counted again after a frame, so that a
    // removal delayed until then would show.
    system->Eraze();
    EXPECT_TRUE(system->planets.empty());
    Frames(1);
    EXPECT_EQ(system->asteroids.size(), 50u) << "the belt stays for the scene";
}
