// The pond as a player reaches it: from the welcome scene's button into the single game.
#include "content/scenes/pond_scene.h"
#include "content/scenes/welcome_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"

#include <glm/geometric.hpp>

namespace journeys {
namespace {

using MyFramework::Scene;

class PondJourney : public testing::Test {
protected:
    void SetUp() override {
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildWelcomeScene);
        player.AddScene(int(Scene::SingleGame), vantrel::content::BuildPondScene);
        player.Start(int(Scene::MainMenu));
    }
    void TearDown() override { MyFramework::Scenes::Reset(); }

    /// Plays until the pond is the active scene, at most `seconds`.
    bool WaitForPond(double seconds) {
        for (int frame = 0; frame < int(seconds * Player::kFramesPerSecond); ++frame) {
            if (MyFramework::Scenes::SceneNow() == Scene::SingleGame && !MyFramework::Scenes::Loading()) return true;
            player.Frames(1);
        }
        return false;
    }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(PondJourney, ThePlayButtonOpensThePondWithTheCreatureAndItsDisplays) {
    player.Seconds(1.0);
    player.Screenshot("journey-pond-welcome");
    ASSERT_TRUE(player.Tap("PlayButton"));
    ASSERT_TRUE(WaitForPond(10.0)) << "the pond opens";
    player.Seconds(1.0);
    for (const char* name : {"Monstr", "Ground", "Cursor", "ImHp", "ExpH", "DNK", "LevelT"})
        EXPECT_NE(player.Find(name), nullptr) << name;
    for (std::string_view button : vantrel::content::kAbilityButtons) EXPECT_NE(player.Find(button), nullptr) << button;
    player.Screenshot("journey-pond-opened");

    // The arrow keys swim the creature on, and the camera follows it.
    const glm::vec3 start = player.Find("Monstr")->transform.Position();
    player.Key(SDLK_UP, true);
    player.Seconds(3.0);
    player.Key(SDLK_UP, false);
    player.Frames(2);
    const glm::vec3 swum = player.Find("Monstr")->transform.Position();
    EXPECT_GT(glm::distance(glm::vec2(swum), glm::vec2(start)), 1.0f) << "the keys swim it on";
    const glm::vec3 view = player.Find("Main Camera")->transform.Position();
    EXPECT_LT(glm::distance(glm::vec2(view), glm::vec2(swum)), glm::distance(glm::vec2(start), glm::vec2(swum)))
        << "the camera follows";
    player.Screenshot("journey-pond-swum");
}

}  // namespace
}  // namespace journeys
