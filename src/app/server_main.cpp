// The server: lobby, rooms and cloud saves in one process without a window. The engine's
// frame loop runs at the physics rate, one physics step a frame.
#include "app/common/options.h"
#include "app/common/stop_signals.h"
#include "app/common/udp_port.h"
#include "engine/runtime/runtime.h"
#include "engine/time/clock.h"

#include <cstdint>
#include <exception>
#include <iostream>

namespace {

constexpr std::uint16_t kDefaultPort = 20021;

int Run(int argc, char** argv) {
    CLI::App cli{"Vantrel server: lobby, rooms and cloud saves", "vantrel-server"};
    app::CommonOptions options;
    std::uint16_t port = kDefaultPort;
    app::AddCommonOptions(cli, options);
    cli.add_option("--port", port, "UDP port on the loopback address")->check(CLI::Range(1, 65535));
    if (int code = app::ParseCommandLine(cli, argc, argv); code >= 0) return code;
    app::StopSignals signals;  // first, so that a stop during start-up is a clean stop too
    try {
        app::ResolveDataDir(options);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }

    std::string error;
    std::optional<app::UdpPort> socket = app::UdpPort::BindLoopback(port, error);
    if (!socket) {
        std::cerr << "vantrel-server: " << error << "\n";
        return 1;
    }

    engine::SteadyClock clock;
    engine::Runtime runtime(clock);
    runtime.Time().SetFrameCap(1.0 / runtime.Time().FixedStep());
    std::cout << "vantrel-server: listening on 127.0.0.1:" << socket->Port() << std::endl;
    runtime.RunUntilStopped(app::StopSignals::Flag());
    std::cout << "vantrel-server: stopped" << std::endl;
    return 0;
}

}  // namespace

// Whatever escapes the run is told in one line instead of ending the program unexplained.
int main(int argc, char** argv) {
    try {
        return Run(argc, argv);
    } catch (const std::exception& error) {
        std::cerr << "vantrel-server: " << error.what() << "\n";
        return 1;
    }
}
