// The game: options, then the engine's frame loop in the game's window (or headless).
#include "app/common/game_host.h"
#include "app/common/game_setup.h"
#include "app/common/match_bot.h"
#include "app/common/options.h"
#include "app/common/start_scene.h"
#include "app/common/start_up_preparation.h"
#include "app/common/stop_signals.h"
#include "content/scenes/editor_scene.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/multiplayer_scene.h"
#include "content/scenes/planet_scene.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/prototype_scene.h"
#include "content/scenes/universe_scene.h"
#include "content/scenes/welcome_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/core/my_debug.h"
#include "framework/scenes/scenes.h"
#include "multiplayer/connection/network_game_controller.h"
#include "ui/menus/main_menu.h"

#include <exception>
#include <iostream>
#include <limits>
#include <optional>
#include <string>
#include <vector>

namespace {

// Without a window there is no display to set the pace, so this rate is handed to the headless
// host.
constexpr double kHeadlessFramesPerSecond = 60.0;
/// The first frame of the scenes other than the menu: the deep water of the game's panels.
constexpr glm::vec4 kDarkStartColour{0.02f, 0.07f, 0.1f, 1.0f};
using MyFramework::Scene;

/// The script of the game playing itself online (`--bot`); empty in play.
std::string botScript;

/// The game's scenes by build index. `pond` puts the plain test pond in the single game's place.
void RegisterGameScenes(engine::Runtime& runtime, bool pond) {
    // Each builder adds the framework manager before the scene's own content, and a new scene
    // should keep that order. The index given here is the one LoadScene is called with, so it must
    // agree with what FindStartScene returns.
    runtime.RegisterScene(static_cast<int>(Scene::MainMenu), "MainMenu", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildMainMenuScene(world);
    });
    // This index and the prototype's are constants of the content code, not members of Scene, so
    // they must differ from every Scene value registered here.
    runtime.RegisterScene(vantrel::content::kWelcomeScene, "Welcome", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildWelcomeScene(world);
    });
    runtime.RegisterScene(static_cast<int>(Scene::Universe), "Universe", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildUniverseScene(world);
    });
    // `pond` is captured by value, so the choice made at start-up holds whenever this scene is
    // built during the run.
    runtime.RegisterScene(static_cast<int>(Scene::SingleGame), "SingleGame", [pond](engine::World& world) {
        app::AddFrameworkManager(world);
        if (pond) vantrel::content::BuildPondScene(world);
        else vantrel::content::BuildPlanetScene(world);
    });
    runtime.RegisterScene(static_cast<int>(Scene::Redactor), "Redactor", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildEditorScene(world);
    });
    runtime.RegisterScene(static_cast<int>(Scene::Multiplayer), "Multiplayer", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildMultiplayerScene(world);
        // The script is read when the scene is built, not when the options are parsed. If the bot
        // cannot be added, the run is asked to quit, since a headless game without its bot has
        // nobody to play it.
        if (!botScript.empty()) {
            std::string error;
            if (!app::AddMatchBot(world, botScript, error)) {
                std::cerr << "vantrel: " << error << "\n";
                engine::Runtime::Current().RequestQuit();
            }
        }
    });
    runtime.RegisterScene(vantrel::content::kPrototypeScene, "Prototype", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildPrototypeScene(world);
    });
}

int Run(int argc, char** argv) {
    CLI::App cli{"Vantrel: design a creature, swim, eat, grow", "vantrel"};
    app::CommonOptions options;
    bool headless = false;
    app::StorageOptions storage;
    app::AddCommonOptions(cli, options);
    app::AddStorageOptions(cli, storage);
    cli.add_flag("--headless", headless, "Run the game's frame loop without a window");
    std::string sceneName = "menu";
    // A check returns an empty string to accept the value and a message to refuse it. The names in
    // the help and in the error come from the same list.
    cli.add_option("--scene", sceneName, "The scene to start in: " + app::StartSceneNames())->check([](const std::string& name) {
        return app::FindStartScene(name) ? std::string() : "unknown scene " + name + " (known: " + app::StartSceneNames() + ")";
    });
    // Being optional, it tells "not given" apart from a planet id, and PlayPlanet is called only
    // when an id was given.
    std::optional<std::int32_t> planet;
    cli.add_option("--planet", planet, "The planet to play (a planet id above 0), with --scene planet")
        ->check(CLI::Range(1, std::numeric_limits<std::int32_t>::max()));
    using vantrel::multiplayer::NetworkGameController;
    // The two server options store nothing in this function: their callbacks hand the value to the
    // network controller's static setters while the command line is parsed, before any scene
    // exists.
    cli.add_option_function<std::string>(
           "--server", [](const std::string& text) { NetworkGameController::SetLobby(text); },
           "The online game's lobby server, HOST[:PORT]; no choice by ping then")
        ->check([](const std::string& text) {
            return NetworkGameController::ParseHostAndPort(text) ? std::string() : "not HOST[:PORT]: " + text;
        });
    cli.add_option_function<std::vector<std::string>>(
           "--lobby-servers", [](const std::vector<std::string>& list) { NetworkGameController::SetLobbyServers(list); },
           "Lobby servers the online game chooses from by ping, HOST[:PORT] each (default the local one)")
        ->check([](const std::string& text) {
            return NetworkGameController::ParseHostAndPort(text) ? std::string() : "not HOST[:PORT]: " + text;
        });
    // This fills the variable at namespace scope, because the multiplayer scene's builder reads it
    // long after parsing. The check covers the file's existence; its content is judged when the
    // bot is added.
    cli.add_option("--bot", botScript,
                   "Play online by itself from a SCRIPT (headless): join a room, act, log what it sees as JSON lines")
        ->check(CLI::ExistingFile);
    // A result of 0 or more ends the program with that exit code; a negative one means the run
    // goes on.
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    // Done after parsing, so --bot wins over --scene wherever it stands on the command line:
    // "--scene planet --bot FILE" still starts in the online scene without a window.
    if (!botScript.empty()) {
        headless = true;
        sceneName = "online";
    }
    vantrel::menus::MainMenu::applicationVersion = VANTREL_VERSION;
    app::StopSignals signals;  // first, so that a stop during start-up is a clean stop too
    const app::StartUpPreparation preparation;  // the skins and the music, while the window opens
    try {
        // The resolved folder is written back into the options because SetUpGameServices receives
        // them next and the start message prints it. A failure in either call ends the program
        // with code 1 before a window is opened.
        options.dataDir = app::ResolveDataDir(options);
        app::SetUpGameServices(options, storage);
    } catch (const std::exception& error) {
        std::cerr << "vantrel: " << error.what() << "\n";
        return 1;
    }

    // Declared before the clock, the runtime and the physics, the host is destroyed after them, so
    // the window is still there while the runtime goes away.
    std::unique_ptr<app::GameHost> host;
    if (headless) {
        host = app::MakeHeadlessHost(kHeadlessFramesPerSecond);
    } else {
        std::string reason;
        host = app::OpenWindowHost(reason);
        if (!host) {
            std::cerr << "vantrel: " << reason << "\n";
            return 1;
        }
    }

    // The order of these three matters: the runtime is built on the clock and the physics on the
    // runtime, and they are destroyed in reverse.
    engine::SteadyClock clock;
    engine::Runtime runtime(clock);
    engine::Physics2DWorld physics(runtime);
    vantrel::content::ApplyGameLayers(physics);
    // The start scene is looked up as a bare index, which cannot say which builder to use for the
    // single game. The name itself is therefore tested before the scenes are registered.
    const bool pond = sceneName == "pond";
    RegisterGameScenes(runtime, pond);
    // The planet is set before LoadScene, so it is in place when the planet scene is built.
    if (planet) vantrel::content::PlayPlanet(*planet);
    // The window shows the game at once; the first scene is built behind that frame.
    const int startScene = app::FindStartScene(sceneName).value_or(static_cast<int>(Scene::MainMenu));
    host->ShowStartFrame(startScene == static_cast<int>(Scene::MainMenu) ? vantrel::content::MainMenuStartColour()
                                                                         : kDarkStartColour);
    // Installing the looks comes after the start frame, so the window already shows something
    // during this work, and before the first scene is loaded.
    app::InstallGameLooks();
    runtime.LoadScene(startScene);
    using Level = MyFramework::MyDebug::LogViewType;
    MyFramework::MyDebug::Log("Vantrel started; data folder " + options.dataDir.string(), Level::Mini);
    // The host receives the stop flag along with the runtime, so a stop signal can end the loop
    // and control still comes back here for the closing log line and the destructors.
    const int code = host->Run(runtime, app::StopSignals::Flag());
    MyFramework::MyDebug::Log("Vantrel stopped", Level::Mini);
    return code;
}

}  // namespace

// Whatever escapes the run is told in one line instead of ending the program unexplained.
int main(int argc, char** argv) {
    // This also covers what Run does outside its own try block, such as building scenes and
    // running the loop. The objects in Run are destroyed before the message is printed, and the
    // exit code is 1, as for the failures Run reports itself.
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vantrel: " << error.what() << "\n";
        return 1;
    }
}
