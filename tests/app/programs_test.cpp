// The two programs as a player or an operator starts them: clean stops, one-line failures.
#include "support/child_process.h"

#include <arpa/inet.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <netinet/in.h>
#include <signal.h>
#include <sstream>
#include <string>
#include <sys/socket.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using namespace std::chrono_literals;
using test_support::ChildProcess;

// Bounds, not timings: the sanitizer build spends seconds building the first scene's content.
constexpr auto kStartTimeout = 60s;
constexpr auto kStopTimeout = 60s;

std::string Server() { return test_support::BuildDir() + "/vantrel-server"; }
std::string Game() { return test_support::BuildDir() + "/vantrel"; }

int LineCount(const std::string& text) {
    int lines = 0;
    for (char c : text) lines += c == '\n';
    return lines;
}

TEST(Server, StopsCleanlyOnSigtermAndSigint) {
    for (int signal : {SIGTERM, SIGINT}) {
        SCOPED_TRACE(signal);
        test_support::ScratchDir data;
        std::string port = std::to_string(test_support::FreeUdpPort());
        ChildProcess server(Server(), {"--data-dir", data.Path(), "--port", port, "--role", "lobby"});
        auto line = server.ReadLine(kStartTimeout);
        ASSERT_TRUE(line);
        EXPECT_EQ(*line, "vantrel-server: listening on 127.0.0.1:" + port);
        server.Signal(signal);
        EXPECT_EQ(server.Wait(kStopTimeout), 0);
        EXPECT_EQ(server.ReadLine(1s), "vantrel-server: stopped");
    }
}

TEST(Server, APortInUseGivesOneLineAndAFailure) {
    test_support::ScratchDir data;
    int holder = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ASSERT_EQ(bind(holder, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    socklen_t length = sizeof address;
    getsockname(holder, reinterpret_cast<sockaddr*>(&address), &length);
    std::string port = std::to_string(ntohs(address.sin_port));

    ChildProcess server(Server(), {"--data-dir", data.Path(), "--port", port, "--role", "lobby"});
    auto code = server.Wait(kStopTimeout);
    close(holder);
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0);
    std::string errors = server.Errors();
    EXPECT_EQ(errors, "vantrel-server: port " + port + " is in use\n");
}

TEST(Programs, ABadOptionGivesOneLineAndExitCode2) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> cases = {
        {Server(), {"--no-such-option"}},  {Game(), {"--no-such-option"}},   {Server(), {"--room-bots", "13"}},
        {Server(), {"--room-bots", "-1"}}, {Server(), {"--room-bots", "a"}}, {Server(), {"--room-bots"}},
    };
    for (const auto& [program, arguments] : cases) {
        SCOPED_TRACE(program + " " + arguments.front() + (arguments.size() > 1 ? " " + arguments[1] : ""));
        test_support::ScratchDir data;
        std::vector<std::string> withData = arguments;
        withData.insert(withData.begin(), {"--data-dir", data.Path()});
        ChildProcess child(program, withData);
        EXPECT_EQ(child.Wait(kStopTimeout), 2);
        EXPECT_EQ(LineCount(child.Errors()), 1) << child.Errors();
    }
}

TEST(Game, RunsHeadlessUntilSigterm) {
    test_support::ScratchDir data;
    ChildProcess game(Game(), {"--headless", "--data-dir", data.Path()});
    // A signal that comes before the game listens for it ends the process the hard way.
    ASSERT_TRUE(game.CatchesSignal(SIGTERM, kStartTimeout));
    std::this_thread::sleep_for(200ms);  // let it run some frames; the stop must work either way
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(kStopTimeout), 0);
}

TEST(Game, WithoutADisplayItSaysSoInOneLine) {
    // A desktop video driver with no display to talk to, and no driver named at all (SDL would
    // fall back on drawing nowhere); with the desktop's runtime folder, as on any desktop, and
    // without one, as on a bare machine, where a Wayland probe would print a line of its own; a
    // Wayland display named by an empty value is no display either.
    test_support::ScratchDir runtime;
    for (const std::string& folder : {"XDG_RUNTIME_DIR=" + runtime.Path(), std::string("XDG_RUNTIME_DIR")})
        for (const char* driver : {"SDL_VIDEODRIVER=x11", "SDL_VIDEODRIVER"})
            for (const char* wayland : {"WAYLAND_DISPLAY", "WAYLAND_DISPLAY="}) {
                SCOPED_TRACE(std::string(driver) + ", " + folder + ", " + wayland);
                test_support::ScratchDir data;
                ChildProcess game(Game(), {"--data-dir", data.Path()}, {driver, "DISPLAY", wayland, folder});
                auto code = game.Wait(kStopTimeout);
                ASSERT_TRUE(code);
                EXPECT_EQ(*code, 1);
                std::string errors = game.Errors();
                EXPECT_EQ(LineCount(errors), 1) << errors;
                EXPECT_EQ(errors.rfind("vantrel: ", 0), 0u) << errors;
            }
}

/// The cmake that configured this build, as its cache names it.
std::string CMakeProgram() {
    std::ifstream cache(test_support::BuildDir() + "/CMakeCache.txt");
    const std::string key = "CMAKE_COMMAND:INTERNAL=";
    for (std::string line; std::getline(cache, line);)
        if (line.rfind(key, 0) == 0) return line.substr(key.size());
    return "cmake";
}

std::string ReadAll(const std::filesystem::path& file) {
    std::ifstream in(file);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The config file's lobby servers: the game pings them and joins the one that answers.
TEST(Game, JoinsTheLobbyOfItsConfigsServersThatAnswers) {
    test_support::ScratchDir serverData;
    const std::string port = std::to_string(test_support::FreeUdpPort());
    ChildProcess server(Server(), {"--data-dir", serverData.Path(), "--port", port, "--role", "lobby"});
    ASSERT_TRUE(server.ReadLine(kStartTimeout));

    test_support::ScratchDir data;
    const std::string config = data.Path() + "/vantrel.toml";
    const test_support::SilentUdpPort nobody;
    std::ofstream(config) << "lobby-servers = [\"127.0.0.1:" << nobody.Port() << "\", \"127.0.0.1:" << port << "\"]\n";
    ChildProcess game(Game(), {"--headless", "--scene", "online", "--data-dir", data.Path(), "--config", config});
    const auto log = std::filesystem::path(serverData.Path()) / "vantrel-server.log";
    bool joined = false;
    for (int i = 0; i < 600 && !joined; ++i) {
        std::this_thread::sleep_for(100ms);
        joined = ReadAll(log).find("registered") != std::string::npos;
    }
    EXPECT_TRUE(joined) << "the lobby on port " << port << " saw no player:\n" << ReadAll(log);
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(kStopTimeout), 0);

    std::ofstream(config) << "lobby-servers = [\"127.0.0.1\", \"lobby.example\"]\n";
    ChildProcess refused(Game(), {"--headless", "--data-dir", data.Path(), "--config", config});
    EXPECT_EQ(refused.Wait(kStopTimeout), 2);
    const std::string errors = refused.Errors();
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_NE(errors.find("lobby.example"), std::string::npos) << errors;
}

TEST(Game, TheInstalledTreeHasItsMenuEntryAndRunsOnItsOwnAssets) {
    test_support::ScratchDir prefix;
    ChildProcess install(CMakeProgram(), {"--install", test_support::BuildDir(), "--prefix", prefix.Path()});
    while (install.ReadLine(kStopTimeout)) {
    }
    ASSERT_EQ(install.Wait(kStopTimeout), 0) << install.Errors();
    const std::filesystem::path root = prefix.Path();
    for (const char* file : {"bin/vantrel", "bin/vantrel-server", "bin/vantrel-data", "share/vantrel/assets/shaders/common.glsl",
                             "share/vantrel/assets/tables/en.xml", "share/vantrel/assets/tables/de_simple.txt",
                             "share/vantrel/assets/tables/characteristics.txt", "share/icons/hicolor/scalable/apps/vantrel.svg"})
        EXPECT_TRUE(std::filesystem::exists(root / file)) << file;
    EXPECT_FALSE(std::filesystem::exists(root / "share/vantrel/assets/tables/characteristics.xml"))
        << "the plain balance stays behind";
    const std::string entry = ReadAll(root / "share/applications/vantrel.desktop");
    EXPECT_NE(entry.find("Exec=" + (root / "bin/vantrel").string() + "\n"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Categories=Game;"), std::string::npos) << entry;
    EXPECT_NE(entry.find("Icon=vantrel"), std::string::npos) << entry;

    // Far from the build, with nothing pointing back at it.
    const std::vector<std::string> alone{"VANTREL_ASSETS_DIR",      "VANTREL_TABLES_DIR",        "VANTREL_SOURCE_DIR",
                                         "VANTREL_BUILD_DIR",       "SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy",
                                         "VANTREL_STARTUP_REPORT=1"};
    const std::string game = (root / "bin/vantrel").string();
    ChildProcess help(game, {"--help"}, alone);
    EXPECT_EQ(help.Wait(kStopTimeout), 0);
    test_support::ScratchDir data;
    ChildProcess played(game, {"--data-dir", data.Path()}, alone);
    // The menu is drawn, with its shaders and texts: the game found what it ships.
    EXPECT_EQ(played.ReadLine(kStartTimeout), "vantrel: first frame");
    EXPECT_EQ(played.ReadLine(kStartTimeout), "vantrel: menu ready");
    played.Signal(SIGTERM);
    EXPECT_EQ(played.Wait(kStopTimeout), 0);
    // Nothing missing was reported (a lost shader or table says so on the error stream).
    std::istringstream errors(played.Errors());
    for (std::string line; std::getline(errors, line);) EXPECT_EQ(line.rfind("[info] ", 0), 0u) << line;
}

}  // namespace
