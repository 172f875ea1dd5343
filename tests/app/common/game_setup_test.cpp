// The game's start-up wiring: how often a run reports that a mode was played.
#include "app/common/game_setup.h"

#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/scenes/scenes.h"
#include "framework/text/xml_io.h"
#include "platform/services/analytics.h"
#include "storage/prefs/player_prefs.h"
#include "support/child_process.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using MyFramework::Scene;
using MyFramework::Scenes;

TEST(GameSetup, EachModeIsReportedOnceARunHoweverOftenItIsLoaded) {
    // The scratch folder stands in for the player's data, so the run starts without stored
    // preferences and leaves none behind in the real folder.
    test_support::ScratchDir data;
    app::CommonOptions common;
    common.dataDir = data.Path();
    app::SetUpGame(common, {});
    MyFramework::XmlIO::SetTablesDirectory(test_support::BuildDir() + "/assets/tables");
    std::vector<std::string> events;
    // The receiver writes into the local `events` by reference and copies each view into a string,
    // because a view need not outlive the call that hands it over.
    platform::analytics::SetEventReceiver([&events](std::string_view event) { events.emplace_back(event); });

    engine::ManualClock clock;
    engine::Runtime runtime(clock);
    runtime.Time().SetFrameCap(60.0);
    for (Scene scene : {Scene::MainMenu, Scene::SingleGame, Scene::Multiplayer})
        runtime.RegisterScene(int(scene), "Scene", [](engine::World&) {});
    runtime.LoadScene(int(Scene::MainMenu));
    // Five loads give two reports: the second SingleGame and the second Multiplayer add nothing,
    // and MainMenu reports nothing.
    for (Scene scene : {Scene::SingleGame, Scene::MainMenu, Scene::SingleGame, Scene::Multiplayer, Scene::Multiplayer}) {
        Scenes::Reset();  // each change as if the last had ended
        Scenes::LoadSceneAsync(scene, false);
        runtime.RunFrame();
    }
    EXPECT_EQ(events, (std::vector<std::string>{"PlaySingle", "PlayOnline"}));

    // An empty receiver drops the reference to `events` before that vector goes out of scope.
    platform::analytics::SetEventReceiver({});
    MyFramework::XmlIO::SetTablesDirectory({});
    Scenes::Reset();
    runtime.Quit();
    MyFramework::MyPlayerPrefs::Close();
}

}  // namespace
