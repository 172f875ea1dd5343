// The universe controller's flight: star, star view, system, a planet's close-up and back, the
// planet's information, the way into the editor and back to the menu; and its arithmetic.
#include "world/universe/universe_flight.h"

#include "content/scenes/universe_scene.h"
#include "content/templates/screen_templates.h"
#include "creature/model/part_catalogue.h"
#include "creature/scene/part_catalogue_scene.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/scenes/scenes.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/runtime_fixture.h"
#include "world/spawn/respaun.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/saved_creature_row.h"
#include "world/universe/star.h"
#include "world/universe/star_system.h"

#include <functional>

using namespace vantrel;
using MyFramework::Scene;

// Checks the fill as experience divided by the level's span. The numbers come from the current
// catalogue, which is shared by the whole process, so each change goes through SetCurrent before
// the next call.
TEST(UniverseFlight, TheExperienceBarUsesTheStoredLevelAndIsEmptyWithoutASpan) {
    ChastiTela catalogue = ChastiTela::Current();
    catalogue.exp0 = 15;
    catalogue.incExp = 10;
    catalogue.speedIncExp = 3;
    ChastiTela::SetCurrent(catalogue);
    // exp0 + (L - 1) x (incExp + ((L - 2) x speedIncExp) / 2), the halving truncated.
    EXPECT_FLOAT_EQ(ToPlanet::ExperienceFill(15, 1), 1.0f);
    // A stored level of 0 enters the formula as it is, although the planet's panel displays it as
    // level 1.
    EXPECT_FLOAT_EQ(ToPlanet::ExperienceFill(4, 0), 4.0f / 8.0f);  // 15 - (10 + (-6) / 2)
    EXPECT_FLOAT_EQ(ToPlanet::ExperienceFill(25, 2), 1.0f);
    // The halving of 3 gives 1, so the span is 15 + 2 x 11 = 37. Without truncation it would be
    // 38.
    EXPECT_FLOAT_EQ(ToPlanet::ExperienceFill(7, 3), 7.0f / 37.0f);  // 15 + 2 x (10 + 3 / 2)
    catalogue.exp0 = 0;
    catalogue.incExp = 0;
    ChastiTela::SetCurrent(catalogue);
    // With exp0 and incExp at zero the span of level 1 is 0, and the bar is empty instead of
    // dividing by it.
    EXPECT_EQ(ToPlanet::ExperienceFill(9, 1), 0.0f);
    catalogue.exp0 = -5;
    ChastiTela::SetCurrent(catalogue);
    // A span of -5 counts as no span too, otherwise the bar would get a negative fill.
    EXPECT_EQ(ToPlanet::ExperienceFill(9, 1), 0.0f);
}

// Pans from the disc's centre at (0, 53), so that each expected point can be read as centre plus
// movement.
TEST(UniverseFlight, APanTurnsWithTheMapAndStaysInsideItsDisc) {
    struct Case {
        glm::vec2 drag;
        float yaw;
        glm::vec2 expected;
    };
    // A drag of 72 pixels on a height of 720 is 72 / 720 x 100 = 10 units. The last case asks for
    // 600 units and is held at the radius, the square root of 140000, about 374.17.
    const Case cases[] = {
        {{72.0f, 0.0f}, 0.0f, {10.0f, 53.0f}},  // 100 units per screen height of 720
        {{0.0f, 72.0f}, 0.0f, {0.0f, 63.0f}},
        {{0.0f, -72.0f}, 0.0f, {0.0f, 43.0f}},               // the other way when the orbit is upside down
        {{72.0f, 0.0f}, 90.0f, {0.0f, 63.0f}},               // turned with the root's yaw (3.14 for a half turn)
        {{72.0f * 60.0f, 0.0f}, 0.0f, {374.16574f, 53.0f}},  // held on the disc's edge
    };
    for (const Case& c : cases) {
        const glm::vec3 to = ToPlanet::PanTarget({0.0f, 53.0f, -4.0f}, c.drag.x, c.drag.y, c.yaw, 720.0f);
        // The tolerance is needed for the turned case: with 3.14 for a half turn, 90 degrees
        // becomes 1.57 radians, whose cosine leaves x near 0.008 instead of 0.
        EXPECT_NEAR(to.x, c.expected.x, 0.01f) << c.drag.x << " " << c.drag.y << " " << c.yaw;
        EXPECT_NEAR(to.y, c.expected.y, 0.01f);
        EXPECT_EQ(to.z, -4.0f);
    }
    // A diagonal drag asks for about 694 units on each axis, so the limit has to hold for the
    // distance and not for x and y separately. The factor 1.0001 allows for float rounding.
    const glm::vec3 far = ToPlanet::PanTarget({0.0f, 53.0f, 0.0f}, 5000.0f, 5000.0f, 17.0f, 720.0f);
    EXPECT_LE(far.x * far.x + (far.y - 53.0f) * (far.y - 53.0f), 140000.0f * 1.0001f);
}

namespace {

// Plays the real universe scene with simple substitutes for the main menu and the editor, so a
// scene change can run to its end without building those.
class Flight : public engine_test::RuntimeFixture {
protected:
    Flight() {
        folder = storage_test::ScratchFolder("flight");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
        content::RegisterScreenTemplates();
        for (Scene scene : {Scene::MainMenu, Scene::Redactor})
            runtime.RegisterScene(int(scene), "stand-in", [](engine::World& world) { world.CreateObject("StandIn"); });
        runtime.RegisterScene(int(Scene::Universe), "Universe", [](engine::World& world) {
            // The main-thread dispatcher that a scene change goes through.
            world.CreateObject("MyFrameworksManager").AddComponent<MyFramework::MyFrameworksManager>();
            content::BuildUniverseScene(world);
        });
        // The scene is loaded through the runtime and not built straight into the world, so that a
        // test can load it again and see fresh saves.
        runtime.LoadScene(int(Scene::Universe));
        Frames(2);
        to = engine::Camera::Main()->GetObject().GetComponent<ToPlanet>();
    }
    ~Flight() override {
        // Scenes, the store and the preferences are reached through static functions, so their
        // state would otherwise carry over into the next test.
        MyFramework::Scenes::Reset();
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    /// Plays until `done`, at most `seconds`; answers whether it came.
    bool Until(const std::function<bool()>& done, double seconds = 6.0) {
        // Time is counted in frames, 60 to the second, so the default of 6 seconds plays at most
        // 360.
        for (int i = 0; i < int(seconds * 60.0); ++i) {
            if (done()) return true;
            Frames(1);
        }
        // Asks once more, because the condition may have come true in the last frame played.
        return done();
    }
    // Returns the first star with enough planets, or an empty reference, which the caller has to
    // check before using it.
    engine::Ref<Planet> StarWithPlanets(std::size_t atLeast) {
        for (auto& star : to->allPlanets)
            if (star->idPlanets.size() >= atLeast) return star;
        return {};
    }
    /// Flies into the system of `star`.
    void EnterSystem(Planet& star) {
        // Must start from the map. The first tap flies to the star view and the second, on the
        // same star, into its system. An ASSERT that fails here leaves this helper but not the
        // test that called it.
        to->Klick(star.GetObject());
        ASSERT_TRUE(Until([&] { return to->faza1; })) << "the star view";
        to->Klick(star.GetObject());
        // faza3 alone is not enough: the camera has arrived when go has cleared as well.
        ASSERT_TRUE(Until([&] { return to->faza3 && !to->go; })) << "the system view";
    }
    // Returns the first visible planet of the open system whose sphere satisfies kind, or an empty
    // reference when there is none or no system is open.
    engine::Ref<World> PlanetOf(std::function<bool(const SphereTest&)> kind) {
        for (std::size_t i = 0; i < to->starSystem->planets.size(); ++i) {
            auto planet = to->starSystem->PlanetAt(i);
            // Spare planet objects stay inactive in the list and must not be offered for a tap.
            if (!planet || !planet->GetObject().ActiveSelf()) continue;
            if (kind(*planet->GetObject().GetComponentInChildren<SphereTest>(true))) return planet;
        }
        return {};
    }

    std::filesystem::path folder;
    engine::Ref<ToPlanet> to;
};

bool Habitable(const SphereTest& s) { return !(s.frost || s.hot || s.gaz); }

}  // namespace

// Flies in from the map to a planet's close-up, then calls Back2 step by step: to the system, the
// star view, the map and at last the main menu.
TEST_F(Flight, ThereAndBackAgainThroughEveryView) {
    EXPECT_EQ(Respaun::dnk0, 0);
    auto star = StarWithPlanets(3);
    ASSERT_TRUE(star);
    EnterSystem(*star);
    EXPECT_EQ(to->nowSystem, star);
    EXPECT_EQ(to->starSystem->idSystem, star->id);
    auto planet = PlanetOf([](const SphereTest&) { return true; });
    ASSERT_TRUE(planet);
    to->Klick(planet->GetObject());
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; })) << "the close-up";
    EXPECT_TRUE(to->newSpawn);

    to->Back2();
    // back stays set while the camera returns, so the view is checked once it has cleared.
    ASSERT_TRUE(Until([&] { return !to->back; }));
    EXPECT_TRUE(to->faza3) << "back in the system view";
    EXPECT_FALSE(to->InCloseUp());
    to->Back2();
    ASSERT_TRUE(Until([&] { return !to->back; }));
    EXPECT_TRUE(to->faza1) << "back in the star view";
    // Leaving the system also empties its list of planets.
    EXPECT_TRUE(to->starSystem->planets.empty());
    to->Back2();
    ASSERT_TRUE(Until([&] { return !to->back; }));
    EXPECT_FALSE(to->faza1 || to->faza2 || to->faza3) << "back on the map";
    // Rules out that one of the earlier steps had already started a scene change, which would make
    // the check after the next Back2 meaningless.
    EXPECT_FALSE(MyFramework::Scenes::Loading());

    // Back from the map itself goes to the main menu.
    to->Back2();
    EXPECT_TRUE(MyFramework::Scenes::Loading());
    // Loading is reported at once, but the new scene becomes the current one some frames later.
    ASSERT_TRUE(Until([&] { return MyFramework::Scenes::SceneNow() == Scene::MainMenu; }, 10.0));
}

// Needs both kinds of planet in one system, so it visits stars in turn until it finds such a pair.
TEST_F(Flight, AnUninhabitablePlanetIsRefusedAndAHabitableOneOpensTheEditorForItsId) {
    // A star with an uninhabitable and a habitable planet.
    for (auto& star : to->allPlanets) {
        if (star->idPlanets.size() < 3) continue;
        EnterSystem(*star);
        // Breaking out here leaves the camera inside the system, where the rest of the test goes
        // on.
        if (PlanetOf([](const SphereTest& s) { return !Habitable(s); }) && PlanetOf(Habitable)) break;
        // Three steps back lead from the system to the star view, to the map, and one further.
        to->Back2();
        ASSERT_TRUE(Until([&] { return !to->back; }));
        to->Back2();
        ASSERT_TRUE(Until([&] { return !to->back; }));
        to->Back2();
        ASSERT_TRUE(Until([&] { return !to->back; }));
    }
    auto wild = PlanetOf([](const SphereTest& s) { return !Habitable(s); });
    auto home = PlanetOf(Habitable);
    // If no star had such a pair, no system is open after the loop and both references are empty.
    ASSERT_TRUE(wild && home);

    to->Klick(wild->GetObject());
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; }));
    // The line for the level carries the message that the planet is unfit for life instead.
    EXPECT_EQ(to->levelText->GetText(), MyFramework::XmlIO::ReadString("texts", "Планета непригодна для жизни", "text"));
    EXPECT_FALSE(to->mobsChar->ActiveSelf());
    to->Klick(wild->GetObject());  // a second tap
    to->Go();                      // and the play button
    // Gives a scene change that is queued for a later frame the chance to show itself before the
    // check.
    Frames(2);
    EXPECT_FALSE(MyFramework::Scenes::Loading());

    // Both planets belong to the same system, so one step back is enough to reach the other.
    to->Back2();
    ASSERT_TRUE(Until([&] { return !to->back; }));
    to->Klick(home->GetObject());
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; }));
    EXPECT_TRUE(to->mobsChar->ActiveSelf());
    ASSERT_TRUE(to->planetInfo);
    // The panel appears just for a planet with a saved creature, so the expected state is taken
    // from the store.
    EXPECT_EQ(to->planetInfo->ActiveSelf(), SavesManager::HasCreature(home->id)) << "no empty panel over a free planet";
    to->Klick(home->GetObject());
    EXPECT_TRUE(MyFramework::Scenes::Loading());
    // The planet's id is already stored while the scene is still loading, ready for the editor.
    EXPECT_EQ(SavesManager::GetPlanet(), home->id);
    ASSERT_TRUE(Until([&] { return MyFramework::Scenes::SceneNow() == Scene::Redactor; }, 10.0));
}

// Follows one save from the list of rows to the planet's panel and through its deletion.
TEST_F(Flight, ASavedCreatureIsShownWithLevelOneForLevelZeroAndItsRowLeavesWhenItIsDeleted) {
    auto star = StarWithPlanets(1);
    const std::int32_t id = star->idPlanets[0];
    Creature creature = Creature::GetSimpleCreature(id, false);
    creature.SetName("Nemo");
    SavesManager::SaveCreatue(creature, id);
    SavesManager::SetLevel(0, id);
    // The rows are made from the saves when the scene is built, so the new save needs a fresh
    // load. The old controller and star belong to the previous world: to is fetched again, and the
    // planet's id was copied beforehand.
    runtime.LoadScene(int(Scene::Universe));
    Frames(2);
    to = engine::Camera::Main()->GetObject().GetComponent<ToPlanet>();
    ASSERT_EQ(to->scrollView->GetCount(), 1);

    // The row flies the camera to its planet by itself.
    to->saves->GetComponentInChildren<PlanetPanel>()->Butt();
    // The longer limit covers the whole flight from the map through star and system to the
    // close-up.
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; }, 15.0));
    EXPECT_EQ(to->nameCreatureText->GetText(), "Nemo");
    EXPECT_TRUE(to->planetInfo->ActiveSelf());
    EXPECT_EQ(to->levelText->GetText(), MyFramework::XmlIO::ReadString("texts", "Уровень", "text") + " 1");
    EXPECT_FALSE(to->saves->GetComponentInChildren<PlanetPanel>()->move) << "the row lets go on arrival";

    // Delete opens a message box, and the creature goes when the box's first action is run below.
    to->Delete();
    Frames(1);
    // The box's first button is the deletion.
    ASSERT_TRUE(MyFramework::ScreenMessage::obj);
    MyFramework::ScreenMessage::obj->GetComponentInChildren<MyFramework::ScreenMessage>(true)->Action1();
    Frames(1);
    EXPECT_FALSE(SavesManager::HasCreature(id));
    EXPECT_EQ(to->scrollView->GetCount(), 0);
    // No Back2 was called: the deletion itself sends the camera out of the close-up.
    ASSERT_TRUE(Until([&] { return !to->back; }));
    EXPECT_FALSE(to->InCloseUp());
}
