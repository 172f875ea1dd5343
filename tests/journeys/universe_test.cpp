// The universe as a player travels it: the star map, a star tapped twice (its star view, then its
// system with the asteroid belt), a planet nothing can live on refused, a planet with the
// player's creature shown with its level, experience bar, name and picture, and the play button
// into the editor. Every step is an SDL event; the test reads the scene only to know where on
// the screen a star or a planet is, as a player sees it.
#include "content/look/planet_look.h"
#include "content/scenes/planet_scene.h"
#include "content/scenes/universe_scene.h"
#include "creature/scene/creature_photo.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "storage/saves/creature_store.h"
#include "ui/screens/pause.h"
#include "ui/screens/tips.h"
#include "world/camera/game_camera.h"
#include "world/universe/orbiting_planet.h"
#include "world/universe/planet_look.h"
#include "world/universe/planet_sphere.h"
#include "world/universe/star.h"
#include "world/universe/star_system.h"
#include "world/universe/star_system_plan.h"
#include "world/universe/universe_flight.h"

#include <cmath>
#include <functional>
#include <optional>

namespace journeys {
namespace {

using MyFramework::Scene;
using vantrel::ToPlanet;

constexpr ScreenSize kOtherScreens[] = {{1024, 768}, {2340, 1080}};
/// A release this far from its press is still a tap.
constexpr float kSlip = 4.0f;

class UniverseJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(int(Scene::Universe), vantrel::content::BuildUniverseScene);
        player.AddScene(int(Scene::MainMenu), [](engine::World& world) { world.CreateObject("Welcome"); });
        player.AddScene(int(Scene::Redactor), [](engine::World& world) { world.CreateObject("Editor"); });
        renderer = std::make_unique<engine::Renderer>();
        vantrel::InstallPictureShooter([this](int width, int height, bool) {
            return engine::RenderSystem::Screenshot(*renderer, width, height, float(player.Runtime().Time().Time()));
        });
        player.Start(int(Scene::Universe));
        player.DrawEveryFrame(true);
    }
    void TearDown() override {
        vantrel::InstallPictureShooter(nullptr);
        MyFramework::Scenes::Reset();
    }

    ToPlanet& Controller() { return *engine::Camera::Main()->GetObject().GetComponent<ToPlanet>(); }

    bool Until(const std::function<bool()>& done, double seconds = 8.0) { return player.Until(done, seconds); }

    /// Where an object is on the screen (pixels, y up).
    glm::vec2 OnScreen(const engine::Object& object) {
        const auto size = player.Size();
        const glm::vec3 at = engine::Camera::Main()->WorldToScreen(object.transform.Position(),
                                                                   {float(size.width), float(size.height)});
        return {at.x, at.y};
    }
    /// A point of the screen where `object` is the first thing under the pointer, near its
    /// middle: where the player sees it and not another star or planet in front of it.
    std::optional<glm::vec2> SeenAt(const engine::Object& object) {
        const auto size = player.Size();
        const glm::vec2 screen{float(size.width), float(size.height)};
        engine::Camera& camera = *engine::Camera::Main();
        const glm::vec2 middle = OnScreen(object);
        auto firstUnder = [&](glm::vec2 at) -> const engine::Object* {
            // Under a panel or a button the pointer goes to the UI instead.
            if (engine::ui::PointerRouter::HitTest(at)) return nullptr;
            const glm::vec3 nearPoint = camera.ScreenToWorld(at, camera.nearClip, screen);
            const glm::vec3 farPoint = camera.ScreenToWorld(at, camera.nearClip + 1.0f, screen);
            const auto hit = engine::Physics3D::Raycast(camera.GetObject().GetWorld(), nearPoint, farPoint - nearPoint, 5000.0f,
                                                        ~(1u << 2));
            return hit ? &hit->collider->GetObject() : nullptr;
        };
        for (float radius = 0.0f; radius <= 24.0f; radius += 3.0f) {
            for (int step = 0; step < 12; ++step) {
                const float a = float(step) * 0.5236f;
                const glm::vec2 at = middle + radius * glm::vec2(std::cos(a), std::sin(a));
                // The press and a release that slips a little both land on it.
                if (firstUnder(at) == &object && firstUnder(at + glm::vec2(kSlip, 0.0f)) == &object) return at;
                if (radius == 0.0f) break;
            }
        }
        return std::nullopt;
    }
    glm::vec2 VisibleAt(const engine::Object& object) {
        if (auto at = SeenAt(object)) return *at;
        ADD_FAILURE() << object.Name() << " is hidden behind something";
        return OnScreen(object);
    }
    /// A press and a release `slip` pixels away.
    void TapAt(glm::vec2 screen, float slip = 0.0f) {
        player.PointerDown(screen, false);
        player.Frames(2);
        player.PointerUp(screen + glm::vec2(slip, 0.0f), false);
        player.Frames(2);
    }
    void ShootEverywhere(const std::string& name) {
        player.Screenshot(name + "-1280x720");
        for (ScreenSize size : kOtherScreens) {
            player.Resize(size);
            player.Frames(3);
            player.Screenshot(name + "-" + std::to_string(size.width) + "x" + std::to_string(size.height));
        }
        player.Resize({});
        player.Frames(3);
    }
    engine::Ref<vantrel::World> PlanetWhere(
        const std::function<bool(const vantrel::SphereTest&, const vantrel::World&)>& wanted) {
        auto& system = *Controller().starSystem;
        for (std::size_t i = 0; i < system.planets.size(); ++i) {
            auto planet = system.PlanetAt(i);
            if (!planet || !planet->GetObject().ActiveSelf()) continue;
            if (wanted(*planet->GetObject().GetComponentInChildren<vantrel::SphereTest>(true), *planet)) return planet;
        }
        return {};
    }

    Player player;
    std::unique_ptr<engine::Renderer> renderer;
};

}  // namespace

/// Whether the widget `inner` lies wholly inside the widget `outer` on the canvas.
bool Holds(Player& player, const std::string& outer, const std::string& inner) {
    const auto rectOf = [&](const std::string& name) {
        return player.Find(name)->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    };
    const engine::ui::UiRect box = rectOf(outer);
    const engine::ui::UiRect content = rectOf(inner);
    return box.Intersect(content) == content;
}

TEST_F(UniverseJourney, AStarTappedTwiceOpensItsSystemAndTheHomePlanetLeadsIntoTheEditor) {
    // The player has a creature of level 3 on the second planet of a star whose first planet is
    // uninhabitable, found on the map as the player would find it.
    ToPlanet* to = &Controller();
    engine::Ref<vantrel::Planet> star;
    const auto palette = vantrel::content::PlanetPalette();
    for (auto& candidate : to->allPlanets) {
        if (candidate->idPlanets.size() < 3 || !SeenAt(candidate->GetObject())) continue;
        const auto first = vantrel::PlanPlanet(candidate->idPlanets[0], 0, int(candidate->idPlanets.size()), false, palette,
                                               true);
        if (!first.look.climate.Uninhabitable() || first.look.climate.gaz) continue;
        // Looked at from its star view, nothing stands in front of it.
        to->Klick(candidate->GetObject());
        ASSERT_TRUE(Until([&] { return to->faza1; }));
        const bool clear = SeenAt(candidate->GetObject()).has_value();
        to->Back2();
        ASSERT_TRUE(Until([&] { return !to->back && !to->faza1; }));
        if (clear) {
            star = candidate;
            break;
        }
    }
    ASSERT_TRUE(star);
    const std::int32_t home = star->idPlanets[1];
    const std::int32_t starId = star->id;
    vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(home, false);
    creature.SetName("Wobbly");
    vantrel::SavesManager::SaveCreatue(creature, home);
    vantrel::SavesManager::SetLevel(3, home);
    vantrel::SavesManager::SetExp(20, home);
    vantrel::SavesManager::SaveCreatue(vantrel::SavesManager::LoadCreature(home, false), home);
    player.Runtime().LoadScene(int(Scene::Universe));
    player.Frames(3);
    to = &Controller();
    for (auto& candidate : to->allPlanets)
        if (candidate->id == starId) star = candidate;
    ASSERT_TRUE(star);
    EXPECT_EQ(player.Text("StarSystemText"), "Choose a star");
    player.Seconds(1);
    ShootEverywhere("universe-map");

    // A release 5 pixels from its press is a drag, not a tap; 4 pixels is a tap. The star must
    // stand clear of the others on the map and in its star view, as a player would pick it.
    const engine::Object& starObject = star->GetObject();
    ASSERT_TRUE(SeenAt(starObject));
    TapAt(VisibleAt(starObject), 5.0f);
    EXPECT_FALSE(to->go || to->faza1);
    TapAt(VisibleAt(starObject), kSlip);
    ASSERT_TRUE(Until([&] { return to->faza1; }))
        << "the star view " << to->go << to->back << to->down << " " << (to->pl ? to->pl->Name() : "none");
    player.Seconds(0.5);
    EXPECT_TRUE(star->textName) << "the star's name is shown";
    player.Screenshot("universe-star-1280x720");

    TapAt(VisibleAt(starObject));
    ASSERT_TRUE(Until([&] { return to->faza3 && !to->go; }, 12.0)) << "the system view";
    EXPECT_NE(player.Text("StarSystemText").find(star->GetObject().Name()), std::string::npos)
        << player.Text("StarSystemText") << " / " << star->GetObject().Name() << " " << (to->nowSystem ? to->nowSystem->id : -1)
        << " " << starId;
    player.Seconds(1);
    ShootEverywhere("universe-system");

    // The uninhabitable planet: its close-up only says so, and a second tap does nothing.
    auto wild = PlanetWhere([&](const vantrel::SphereTest&, const vantrel::World& w) { return w.id == star->idPlanets[0]; });
    ASSERT_TRUE(wild);
    TapAt(VisibleAt(wild->GetObject()));
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; })) << "the close-up";
    player.Seconds(0.5);
    EXPECT_EQ(player.Text("Level"), "Nothing can live on this planet");
    EXPECT_EQ(player.VisibleCount("MobsChar"), 0);
    const float shortPanel = player.Find("PlanetInfo")->GetComponent<engine::ui::RectTransform>()->CanvasRect().size.y;
    EXPECT_TRUE(Holds(player, "PlanetInfo", "Level")) << "the panel holds its line";
    EXPECT_LT(shortPanel, 2.0f * player.Find("Level")->GetComponent<engine::ui::RectTransform>()->CanvasRect().size.y)
        << "and stands no taller than it needs";
    ShootEverywhere(
        std::string("universe-planet-") +
        std::string(vantrel::KindName({wild->GetObject().GetComponentInChildren<vantrel::SphereTest>(true)->frost,
                                       wild->GetObject().GetComponentInChildren<vantrel::SphereTest>(true)->hot, false})));
    TapAt(VisibleAt(wild->GetObject()));
    player.Frames(10);
    EXPECT_FALSE(MyFramework::Scenes::Loading()) << "refused";

    ASSERT_TRUE(player.Tap("CloseUpBack"));
    ASSERT_TRUE(Until([&] { return !to->back; }));
    EXPECT_TRUE(to->faza3 && !to->InCloseUp()) << "back in the system view";

    // The home planet: level, bar, name and the creature's picture.
    auto mine = PlanetWhere([&](const vantrel::SphereTest&, const vantrel::World& w) { return w.id == home; });
    ASSERT_TRUE(mine);
    TapAt(VisibleAt(mine->GetObject()));
    ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; }));
    ASSERT_TRUE(Until([&] { return player.VisibleCount("ImageMob") == 1; }, 3.0)) << "the creature's picture";
    EXPECT_EQ(player.Text("Level"), "Level 3");
    EXPECT_EQ(player.Text("NameCreature"), "Wobbly");
    for (const char* shown : {"Level", "ImageExp", "ImageMob", "NameCreature"})
        EXPECT_TRUE(Holds(player, "PlanetInfo", shown)) << shown << " stands inside the panel, grown again";
    EXPECT_GT(player.Find("ImageExp")->GetComponent<engine::ui::Image>()->fillAmount, 0.0f);
    player.Seconds(0.5);
    ShootEverywhere("universe-planet-home");

    ASSERT_TRUE(player.Tap("GoButton"));
    EXPECT_TRUE(MyFramework::Scenes::Loading());
    ASSERT_TRUE(Until([&] { return MyFramework::Scenes::SceneNow() == Scene::Redactor; }, 10.0)) << "the editor opens";
    EXPECT_EQ(vantrel::SavesManager::GetPlanet(), home);
}

TEST_F(UniverseJourney, EscapeStepsBackToTheMapAndThereOpensThePause) {
    ToPlanet& to = Controller();
    player.Seconds(1);
    engine::Ref<vantrel::Planet> star;
    for (auto& candidate : to.allPlanets)
        if (SeenAt(candidate->GetObject())) star = candidate;
    ASSERT_TRUE(star);
    TapAt(VisibleAt(star->GetObject()));
    ASSERT_TRUE(Until([&] { return to.faza1 && !to.go; })) << "the star view";
    player.PressKey(SDLK_ESCAPE);
    ASSERT_TRUE(Until([&] { return to.AtMap(); })) << "Escape goes back to the map";
    ASSERT_TRUE(vantrel::screens::Pause::pause);
    EXPECT_FALSE(vantrel::screens::Pause::pause->menu->ActiveSelf()) << "one step back, no pause";

    // On the map itself Escape is the pause's: the game stays in the universe.
    player.Frames(2);
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.5);
    EXPECT_TRUE(vantrel::screens::Pause::pause->menu->ActiveSelf()) << "the pause opens";
    EXPECT_FALSE(MyFramework::Scenes::Loading());
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), Scene::Universe);
    // The tip runs clear of the map's own buttons, dimmed underneath, and of the ring's.
    auto canvasRect = [&](std::string_view name) {
        engine::Object* object = player.Find(name);
        EXPECT_NE(object, nullptr) << name;
        return object ? object->GetComponent<engine::ui::RectTransform>()->CanvasRect() : engine::ui::UiRect{};
    };
    auto tipClear = [&](const std::string& size) {
        const engine::ui::UiRect tip = canvasRect("Tips");
        for (const char* other :
             {"BackButton", "SavesButton", "PauseButton", "Resume", "ToMainMenu", "Quit", "PauseSettingsButton", "Fps"}) {
            const glm::vec2 overlap = tip.Intersect(canvasRect(other)).size;
            EXPECT_TRUE(overlap.x <= 0.0f || overlap.y <= 0.0f) << other << " at " << size;
        }
    };
    tipClear("1280x720");
    // Every tip of the language fits its line, at the narrowest it gets.
    engine::ui::Text& tipText = *player.Find("Tips")->GetComponentInChildren<engine::ui::Text>();
    const engine::ui::UiRect textRect = tipText.GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
    const std::string shown = tipText.GetText();
    const std::vector<std::string> tips = vantrel::TipsForGame::ReadTips();
    EXPECT_FALSE(tips.empty());
    for (const std::string& tip : tips) {
        tipText.SetText(tip);
        EXPECT_LE(tipText.PreferredHeight(textRect.size.x), textRect.size.y + 1.0f) << tip;
    }
    tipText.SetText(shown);
    player.Screenshot("universe-pause-1280x720");
    for (ScreenSize size : kOtherScreens) {
        const std::string name = std::to_string(size.width) + "x" + std::to_string(size.height);
        player.Resize(size);
        player.Frames(3);
        tipClear(name);
        player.Screenshot("universe-pause-" + name);
    }
    player.Resize({});
    player.Frames(3);
    player.PressKey(SDLK_ESCAPE);
    player.Seconds(0.5);
    EXPECT_FALSE(vantrel::screens::Pause::pause->menu->ActiveSelf()) << "and closes again";
}

TEST_F(UniverseJourney, EachKindOfPlanetUpClose) {
    // Systems are opened until a normal planet, a hot and a frosty one and a gas giant were seen.
    ToPlanet* to = &Controller();
    std::vector<std::string> seen;
    for (auto& star : to->allPlanets) {
        if (seen.size() == 4) break;
        if (star->idPlanets.size() < 4) continue;
        to->Klick(star->GetObject());
        ASSERT_TRUE(Until([&] { return to->faza1; }));
        to->Klick(star->GetObject());
        ASSERT_TRUE(Until([&] { return to->faza3 && !to->go; }, 12.0));
        for (std::size_t i = 0; i < to->starSystem->planets.size(); ++i) {
            auto planet = to->starSystem->PlanetAt(i);
            if (!planet || !planet->GetObject().ActiveSelf()) continue;
            auto sphere = planet->GetObject().GetComponentInChildren<vantrel::SphereTest>(true);
            const std::string kind(vantrel::KindName({sphere->frost, sphere->hot, sphere->gaz}));
            if (std::find(seen.begin(), seen.end(), kind) != seen.end()) continue;
            TapAt(VisibleAt(planet->GetObject()));
            ASSERT_TRUE(Until([&] { return to->InCloseUp() && !to->go; }));
            player.Seconds(0.5);
            ShootEverywhere("universe-kind-" + kind);
            seen.push_back(kind);
            ASSERT_TRUE(player.Tap("CloseUpBack"));
            ASSERT_TRUE(Until([&] { return !to->back; }));
        }
        for (int stage = 0; stage < 2; ++stage) {
            ASSERT_TRUE(player.Tap("BackButton"));
            ASSERT_TRUE(Until([&] { return !to->back; }, 12.0));
        }
    }
    EXPECT_EQ(seen.size(), 4u);
}

TEST_F(UniverseJourney, AGameOnAPlanetIsPaintedInTheColoursThePlanetShowsOnTheMap) {
    // A planet chosen on the map, as the editor's play button would open it.
    ToPlanet& to = Controller();
    const std::int32_t planet = to.allPlanets[7]->idPlanets[0];
    vantrel::Climate habitable;
    const auto look = vantrel::DrawPlanetLook(planet, habitable, vantrel::content::PlanetPalette(), true);
    player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPlanetScene);
    vantrel::content::PlayPlanet(planet);
    player.Runtime().LoadScene(int(Scene::SingleGame));
    player.Frames(3);
    auto camera = engine::Camera::Main()->GetObject().GetComponent<vantrel::CamContrl>();
    ASSERT_TRUE(camera);
    EXPECT_EQ(camera->planet, planet);
    EXPECT_EQ(glm::vec3(camera->mainColor0L), glm::vec3(look.water)) << "the sea is the water";
    EXPECT_EQ(glm::vec3(camera->travaColorL), glm::vec3(look.grass)) << "the lowlands are the grass";
    EXPECT_EQ(glm::vec3(camera->groungColorL), glm::vec3(look.sand)) << "the shores are the ground";
    player.Screenshot("universe-planet-played-1280x720");
}

}  // namespace journeys
