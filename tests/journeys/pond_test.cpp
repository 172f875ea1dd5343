// The pond as a player reaches it: from the welcome scene's button into the single game.
#include "content/scenes/pond_scene.h"
#include "content/scenes/welcome_scene.h"
#include "creature/combat/specifications.h"
#include "creature/parts/move_base.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "journeys/player.h"
#include "world/food/food.h"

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

    // Grass drifting right in front of its jaw, once it has glided to rest, is eaten: experience,
    // DNA and the rising "+N".
    player.Seconds(3.0);
    auto spec = player.Find("Monstr")->GetComponent<vantrel::Specifications>();
    ASSERT_TRUE(spec);
    const std::string dnaBefore = player.Find("DNK")->GetComponent<engine::ui::Text>()->GetText();
    const glm::vec3 at = player.Find("Monstr")->transform.Position();
    const glm::vec2 heading = spec->move ? glm::vec2(spec->move->cosMob, spec->move->sinMob) : glm::vec2(0.0f, 1.0f);
    for (engine::Object* root : player.World().Roots())
        if (auto grass = root->GetComponent<vantrel::Eda>();
            root->Name() == "Grass" && root->ActiveSelf() && grass && !grass->use) {
            root->transform.SetPosition({at.x + heading.x * 1.1f, at.y + heading.y * 1.1f, root->transform.Position().z});
            break;
        }
    // Drawn once, so that the grass counts as seen (an unseen one rests out of physics).
    player.Screenshot("journey-pond-grass-ahead");
    player.Seconds(4.0);
    EXPECT_GT(spec->exp, 0) << "it ate";
    EXPECT_NE(player.Find("DNK")->GetComponent<engine::ui::Text>()->GetText(), dnaBefore);
    player.Screenshot("journey-pond-ate");

    // The spike button fires the spikes the kit lent: its fill starts again from empty.
    player.Seconds(5.0);  // past the first reload
    ASSERT_TRUE(player.Tap("SpikeButton"));
    player.Frames(2);
    const auto fill = player.Find("SpikeButton/Fill")->GetComponent<engine::ui::Image>();
    EXPECT_LT(fill->fillAmount, 0.5f) << "the reload starts";
    player.Screenshot("journey-pond-spikes");
}

}  // namespace
}  // namespace journeys
