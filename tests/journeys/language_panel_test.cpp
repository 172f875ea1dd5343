// Journey: the language panel switches the language and reloads the main menu.

#include "journeys/player.h"

#include "content/scenes/welcome_scene.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/screen_templates.h"
#include "storage/saves/settings_record.h"

namespace journeys {
namespace {

TEST(LanguageJourney, ChoosingALanguageStoresItAndReloadsTheMainMenu) {
    Player player;
    int builds = 0;
    player.AddScene(0, [&builds](engine::World& world) {
        ++builds;
        vantrel::content::BuildWelcomeScene(world);
    });
    player.Start(0);
    ASSERT_NE(MyFramework::ScreenTemplates::Instantiate("Language"), nullptr);
    player.Frames(2);
    EXPECT_EQ(player.VisibleCount("Language"), 1);
    EXPECT_EQ(player.Text("Language-ko"), "한국어");
    // The panel's own texts speak the player's language.
    EXPECT_EQ(player.Text("Language/Panel/Title"), "Language");
    EXPECT_EQ(player.Text("Language/Panel/Close"), "Close");
    player.Screenshot("language-panel-1280x720");

    ASSERT_TRUE(player.Tap("Language-de"));
    player.Frames(2);
    EXPECT_EQ(vantrel::Settings().language(), "de");
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), MyFramework::Scene::MainMenu);
    EXPECT_EQ(player.VisibleCount("Language"), 0);
}

}  // namespace
}  // namespace journeys
