// The game: options, then the engine's frame loop in the game's window (or headless).
#include "app/common/game_host.h"
#include "app/common/options.h"
#include "app/common/stop_signals.h"
#include "content/scenes/welcome_scene.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

#include <iostream>

namespace {

constexpr double kHeadlessFramesPerSecond = 60.0;

}  // namespace

int main(int argc, char** argv) {
    CLI::App cli{"Vantrel: design a creature, swim, eat, grow", "vantrel"};
    app::CommonOptions options;
    bool headless = false;
    app::AddCommonOptions(cli, options);
    cli.add_flag("--headless", headless, "Run the game's frame loop without a window");
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    try {
        app::ResolveDataDir(options);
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

    app::StopSignals signals;
    engine::SteadyClock clock;
    engine::Runtime runtime(clock);
    if (!runtime.HasScene(0)) vantrel::content::ShowWelcomeScene(runtime, 0);
    return host->Run(runtime, app::StopSignals::Flag());
}
