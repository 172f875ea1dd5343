// The star map as the universe scene builds it: every star named and coloured from the map's
// seed, the sky's decor, the systems of the stars, all the same in every process; and the rows
// of the creatures saved on planets.
#include "world/universe/star_map.h"

#include "content/scenes/universe_scene.h"
#include "creature/scene/part_catalogue_scene.h"
#include "engine/render/particle_system.h"
#include "framework/text/shipped_tables.h"
#include "framework/text/xml_io.h"
#include "storage/prefs/player_prefs.h"
#include "storage/saves/creature_store.h"
#include "storage/scratch_store.h"
#include "support/child_process.h"
#include "support/runtime_fixture.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/saved_creature_row.h"
#include "world/universe/saves_panel_toggle.h"
#include "world/universe/star.h"
#include "world/universe/star_map_draws.h"
#include "world/universe/star_system.h"
#include "world/universe/universe_flight.h"

#include <fmt/format.h>

#include <chrono>
#include <cstdlib>
#include <iostream>

using namespace vantrel;

namespace {

// The test hands this variable to its child processes. Its presence counts, not its value.
constexpr const char* kDigestVariable = "VANTREL_UNIVERSE_DIGEST";

// Gives a test its own save folder, the shipped tables and the catalogue store, and can print the
// built scene as text for comparison.
class StarMap : public engine_test::RuntimeFixture {
protected:
    StarMap() {
        folder = storage_test::ScratchFolder("universe");
        MyFramework::XmlIO::SetTablesDirectory(ShippedTablesDirectory());
        // The preferences are pointed at the scratch folder before Load, so that loading reads
        // from there.
        MyFramework::MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyFramework::MyPlayerPrefs::Load();
        ChastiTelaScene::SetStore(&SavesManager::CatalogueStore());
    }
    ~StarMap() override {
        // The store pointer is cleared and the preferences closed before their folder is deleted.
        ChastiTelaScene::SetStore(nullptr);
        MyFramework::MyPlayerPrefs::Close();
        std::filesystem::remove_all(folder);
    }
    // Called by the test and not by the constructor, so that a test can save creatures first and
    // have the scene built with them present.
    void Build() {
        content::BuildUniverseScene(world());
        Frames(2);
        controller = engine::Camera::Main()->GetObject().GetComponent<ToPlanet>();
    }

    // Nine significant digits tell any two different floats apart, so even a change in the last
    // bit shows in the digest.
    static std::string Number(float value) { return fmt::format("{:.9g}", value); }
    static std::string Vector(glm::vec3 v) { return Number(v.x) + " " + Number(v.y) + " " + Number(v.z); }
    static std::string Colour(glm::vec4 c) { return Number(c.r) + " " + Number(c.g) + " " + Number(c.b) + " " + Number(c.a); }

    /// Everything seeded the scene shows, one line a thing.
    std::string Digest() {
        std::string digest;
        for (const auto& star : controller->allPlanets)
            digest += star->GetObject().Name() + " " + Colour(star->Colour()) + " " +
                      Vector(star->GetObject().transform.LocalPosition()) + "\n";
        engine::Object& decor = world().Find("Galaxy/Decor").Get();
        for (engine::Object* child : decor.Children()) {
            // Decor that is switched off is not part of what the scene shows, so it stays out of
            // the digest.
            if (!child->ActiveSelf()) continue;
            digest += Vector(child->transform.LocalPosition()) + " " + Vector(child->transform.LocalScale());
            if (auto sprite = child->GetComponent<engine::SpriteRenderer>()) digest += " " + Colour(sprite->colour);
            if (auto particles = child->GetComponentInChildren<engine::ParticleSystem>())
                digest += " " + Colour(particles->simulation.settings.startColour);
            digest += "\n";
        }
        auto system = world().Find("StarSystem")->GetComponent<StarSystem>();
        // Opens a sample of the systems, those of stars 0, 37, 74 and so on, through the one
        // StarSystem object of the scene.
        for (std::size_t k = 0; k < controller->allPlanets.size(); k += 37) {
            system->Generate(controller->allPlanets[k]->idPlanets);
            for (std::size_t i = 0; i < system->planets.size(); ++i) {
                // A system can hold more planet objects than its star has planets, and the spare
                // ones are inactive.
                if (!system->planets[i]->ActiveSelf()) continue;
                auto planet = system->PlanetAt(i);
                auto sphere = planet->GetObject().GetComponentInChildren<SphereTest>(true);
                digest += fmt::format("{} {} {} {} {} {} {}\n", planet->id, planet->l, planet->r, Number(planet->t),
                                      KindName({sphere->frost, sphere->hot, sphere->gaz}),
                                      Vector(planet->GetObject().transform.LocalPosition()), Colour(sphere->water));
            }
            // Empties the system before the next sampled star is opened in it.
            system->Eraze();
        }
        return digest;
    }

    std::filesystem::path folder;
    engine::Ref<ToPlanet> controller;
};

}  // namespace

// Compares the scene with the draws and lists it is built from, then runs this same test in two
// child processes and expects their digests to match this one character for character.
TEST_F(StarMap, EveryStarDecorAndSystemComesOutTheSameInEveryProcess) {
    Build();
    const content::StarLists lists = content::UniverseStars();
    ASSERT_EQ(controller->allPlanets.size(), lists.ids.size());
    const StarMapDraws drawn = DrawStarMap(lists.ids.size());
    // Stars, draws and lists share one order, so k picks the same star in all of them. The size
    // assertion above keeps the indexing in range.
    for (std::size_t k = 0; k < lists.ids.size(); ++k) {
        const auto& star = controller->allPlanets[k];
        EXPECT_EQ(star->GetObject().Name(), drawn.stars[k].name);
        EXPECT_EQ(star->Colour(), drawn.stars[k].colour);
        EXPECT_EQ(star->id, lists.ids[k]);
        // The list counts the planets beyond the first, so an entry of 2 means three planet ids.
        EXPECT_EQ(star->idPlanets.size(), std::size_t(lists.planetsAfterFirst[k] + 1));
        // A gap of at least 6 leaves room for six consecutive planet ids from a star's own id up
        // to the next star's. The first star has no predecessor to compare with.
        if (k > 0) {
            EXPECT_GE(lists.ids[k] - lists.ids[k - 1], 6);
        }
    }
    const std::string digest = Digest();
    // A child process stops here after printing. Without this return it would go on to start
    // children of its own.
    if (std::getenv(kDigestVariable) != nullptr) {
        std::cout << "DIGEST-BEGIN\n" << digest << "DIGEST-END\n";
        return;
    }
    // Two more processes build the same map and open the same systems.
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    for (int run = 0; run < 2; ++run) {
        // The filter repeats this test's name and has to change with it. A filter that matches
        // nothing runs no test, and the digest read back would then be empty and fail the
        // comparison.
        test_support::ChildProcess child(self, {"--gtest_filter=StarMap.EveryStarDecorAndSystemComesOutTheSameInEveryProcess"},
                                         {std::string(kDigestVariable) + "=1"});
        std::string theirs;
        bool inside = false;
        while (auto line = child.ReadLine(std::chrono::seconds(60))) {
            // The order of the three checks keeps both markers out of the text: the end marker
            // leaves before anything is appended, and the begin marker switches collecting on for
            // the next line. What the test framework prints around them is dropped.
            if (*line == "DIGEST-END") break;
            if (inside) theirs += *line + "\n";
            if (*line == "DIGEST-BEGIN") inside = true;
        }
        EXPECT_EQ(child.Wait(std::chrono::seconds(60)), 0);
        EXPECT_EQ(theirs, digest) << "run " << run;
    }
}

// The creature is saved under the negative id -7 before the scene is built, so a row or an open
// panel would mean that library creatures had been taken for those of planets.
TEST_F(StarMap, OnlyCreaturesOfPlanetsGetRowsAndThePanelOpensForThem) {
    Creature library = Creature::GetSimpleCreature(-7, false);
    SavesManager::SaveCreatue(library, -7);  // a library creature
    Build();
    auto toggle = world().Find("Canvas")->GetComponent<ShowSave>();
    EXPECT_FALSE(toggle->open);
    EXPECT_EQ(ListPlanets::list->scrollView->GetCount(), 0);
}

// The save comes before Build here too, but under the planet id 61, which gives one row and an
// open panel.
TEST_F(StarMap, ASavedPlanetCreatureIsListedWithItsLevelAndOpensThePanel) {
    Creature creature = Creature::GetSimpleCreature(61, false);
    creature.SetName("Blub");
    SavesManager::SaveCreatue(creature, 61);
    Build();
    auto toggle = world().Find("Canvas")->GetComponent<ShowSave>();
    EXPECT_TRUE(toggle->open);
    ASSERT_EQ(ListPlanets::list->scrollView->GetCount(), 1);
    auto row = ListPlanets::list->scrollView->objects[0]->GetObject().GetComponent<PlanetPanel>();
    EXPECT_EQ(row->planet, 61);
    EXPECT_EQ(row->nameCreature->GetText(), "Blub");
    // The caption is read from the same text table instead of being spelt out, and a creature
    // saved without setting a level is expected to show level 1.
    EXPECT_EQ(row->levelCreature->GetText(), MyFramework::XmlIO::ReadString("texts", "Уровень существа", "text") + " 1");
}
