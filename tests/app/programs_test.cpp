// The two programs as a player or an operator starts them: clean stops, one-line failures.
#include "support/child_process.h"

#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <thread>
#include <netinet/in.h>
#include <signal.h>
#include <sys/socket.h>
#include <unistd.h>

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
    for (const std::string& program : {Server(), Game()}) {
        SCOPED_TRACE(program);
        ChildProcess child(program, {"--no-such-option"});
        EXPECT_EQ(child.Wait(kStopTimeout), 2);
        EXPECT_EQ(LineCount(child.Errors()), 1);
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
    test_support::ScratchDir data;
    // A desktop video driver with no display to talk to.
    ChildProcess game(Game(), {"--data-dir", data.Path()}, {"SDL_VIDEODRIVER=x11", "DISPLAY", "WAYLAND_DISPLAY"});
    auto code = game.Wait(kStopTimeout);
    ASSERT_TRUE(code);
    EXPECT_NE(*code, 0);
    std::string errors = game.Errors();
    EXPECT_EQ(LineCount(errors), 1) << errors;
    EXPECT_EQ(errors.rfind("vantrel: ", 0), 0u) << errors;
}

}  // namespace
