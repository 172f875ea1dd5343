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
    vantrel::Settings().language("ko");
    ASSERT_NE(MyFramework::ScreenTemplates::Instantiate("Language"), nullptr);
    player.Frames(2);
    // The language spoken now stands in a rim, centred on its button; only one does.
    EXPECT_EQ(player.VisibleCount("Chosen"), 1);
    const engine::Object* rim = player.Find("Language/Panel/Chosen");
    const engine::Object* korean = player.Find("Language-ko");
    ASSERT_TRUE(rim && korean);
    const auto rimRect = rim->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    const auto buttonRect = korean->GetComponent<engine::ui::RectTransform>()->CanvasRect();
    EXPECT_NEAR(glm::distance(rimRect.Centre(), buttonRect.Centre()), 0.0f, 0.5f);
    EXPECT_GT(rimRect.size.x, buttonRect.size.x);
    EXPECT_TRUE(player.VisiblePoint("Language-ko")) << "the rim does not cover the button";
    EXPECT_EQ(player.VisibleCount("Language"), 1);
    EXPECT_EQ(player.Text("Language-ko"), "한국어");
    // The panel's own texts speak the player's language.
    EXPECT_EQ(player.Text("Language/Panel/Title"), "Language");
    EXPECT_EQ(player.Text("Language/Panel/Close"), "Close");
    player.Screenshot("language-panel-chosen-ko-1280x720");

    ASSERT_TRUE(player.Tap("Language-de"));
    player.Frames(2);
    EXPECT_EQ(vantrel::Settings().language(), "de");
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), MyFramework::Scene::MainMenu);
    EXPECT_EQ(player.VisibleCount("Language"), 0);
}

}  // namespace
}  // namespace journeys
