// Journey: the debug console shows the latest lines of the log over the game.

#include "journeys/player.h"

#include "content/scenes/welcome_scene.h"
#include "framework/core/my_debug.h"

namespace journeys {
namespace {

TEST(ConsoleJourney, TheConsoleShowsTheLatestLines) {
    Player player;
    vantrel::content::InstallConsole();
    player.AddScene(0, vantrel::content::BuildWelcomeScene);
    player.Start(0);
    using Level = MyFramework::MyDebug::LogViewType;
    for (int i = 1; i <= 30; ++i) MyFramework::MyDebug::Log("Creature saved, slot " + std::to_string(i), Level::Full);
    player.Frames(3);
    EXPECT_EQ(player.VisibleCount("Console"), 1);
    EXPECT_NE(player.Text("Console").find("slot 30"), std::string::npos);
    player.Screenshot("console-1280x720");
}

}  // namespace
}  // namespace journeys
