// The game: options, then the engine's frame loop in the game's window (or headless).
#include "app/common/game_host.h"
#include "app/common/game_setup.h"
#include "app/common/options.h"
#include "app/common/stop_signals.h"
#include "content/scenes/game_layers.h"
#include "content/scenes/pond_scene.h"
#include "content/scenes/prototype_scene.h"
#include "content/scenes/welcome_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"
#include "framework/core/my_debug.h"
#include "framework/scenes/scenes.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

constexpr double kHeadlessFramesPerSecond = 60.0;
constexpr int kFirstScene = static_cast<int>(MyFramework::Scene::MainMenu);
constexpr int kPondScene = static_cast<int>(MyFramework::Scene::SingleGame);

/// The scenes `--scene` opens first instead of the welcome, by name.
struct NamedScene {
    std::string_view name;
    int buildIndex;
};
constexpr NamedScene kNamedScenes[] = {
    {"prototype", vantrel::content::kPrototypeScene},
};

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const NamedScene& scene : kNamedScenes) names.emplace_back(scene.name);
    return names;
}

int FirstScene(std::string_view name) {
    for (const NamedScene& scene : kNamedScenes)
        if (scene.name == name) return scene.buildIndex;
    return kFirstScene;
}

int Run(int argc, char** argv) {
    CLI::App cli{"Vantrel: design a creature, swim, eat, grow", "vantrel"};
    app::CommonOptions options;
    bool headless = false;
    app::StorageOptions storage;
    app::AddCommonOptions(cli, options);
    app::AddStorageOptions(cli, storage);
    cli.add_flag("--headless", headless, "Run the game's frame loop without a window");
    std::string sceneName;
    cli.add_option("--scene", sceneName, "Open this scene first")->check(CLI::IsMember(SceneNames()));
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    app::StopSignals signals;  // first, so that a stop during start-up is a clean stop too
    try {
        options.dataDir = app::ResolveDataDir(options);
        app::SetUpGame(options, storage);
    } catch (const std::exception& error) {
        std::cerr << "vantrel: " << error.what() << "\n";
        return 1;
    }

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

    engine::SteadyClock clock;
    engine::Runtime runtime(clock);
    engine::Physics2DWorld physics(runtime);
    vantrel::content::ApplyGameLayers(physics);
    runtime.RegisterScene(kFirstScene, "Welcome", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildWelcomeScene(world);
    });
    runtime.RegisterScene(kPondScene, "SingleGame", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildPondScene(world);
    });
    runtime.RegisterScene(vantrel::content::kPrototypeScene, "Prototype", [](engine::World& world) {
        app::AddFrameworkManager(world);
        vantrel::content::BuildPrototypeScene(world);
    });
    runtime.LoadScene(FirstScene(sceneName));
    using Level = MyFramework::MyDebug::LogViewType;
    MyFramework::MyDebug::Log("Vantrel started; data folder " + options.dataDir.string(), Level::Mini);
    const int code = host->Run(runtime, app::StopSignals::Flag());
    MyFramework::MyDebug::Log("Vantrel stopped", Level::Mini);
    return code;
}

}  // namespace

// Whatever escapes the run is told in one line instead of ending the program unexplained.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vantrel: " << error.what() << "\n";
        return 1;
    }
}
