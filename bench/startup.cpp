// The game's start, as a player sees it: the real build/vantrel on the offscreen driver with a
// fresh data folder, timed from the moment it is started. startup_ms_first_frame: until its first
// frame is on the screen; startup_ms_menu: until the main menu has run a whole frame and takes
// taps. The game tells both moments on standard output when VANTREL_STARTUP_REPORT is set. Each is
// the median of five starts; startup_first_frame_ratio and startup_menu_ratio are their ratios to
// frame_ms_reference (goals: at most 100 and at most 250).
#include "figures.h"

#include <algorithm>
#include <chrono>
#include <csignal>
#include <filesystem>
#include <string>
#include <vector>

#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr int kStarts = 5;
constexpr std::chrono::seconds kGiveUp{60};

struct StartTimes {
    double firstFrameMs = -1.0;
    double menuMs = -1.0;
};

std::filesystem::path GameProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("vantrel") : self.parent_path() / "vantrel";
}

/// One start of the game, stopped once the menu is ready (or after `kGiveUp`).
StartTimes OneStart(int index) {
    StartTimes times;
    const auto data = std::filesystem::temp_directory_path() /
                      ("vantrel-bench-start-" + std::to_string(getpid()) + "-" + std::to_string(index));
    std::filesystem::remove_all(data);
    const std::string program = GameProgram().string();
    const std::string dataDir = data.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                            const_cast<char*>(dataDir.c_str()), nullptr};
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy", "VANTREL_STARTUP_REPORT=1"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string value(*entry);
        if (!value.starts_with("SDL_VIDEODRIVER=") && !value.starts_with("SDL_AUDIODRIVER=")) environment.push_back(value);
    }
    std::vector<char*> envp;
    for (std::string& value : environment) envp.push_back(value.data());
    envp.push_back(nullptr);

    int out[2];
    if (pipe(out) != 0) return times;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    pid_t pid = 0;
    const auto start = std::chrono::steady_clock::now();
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    close(out[1]);
    if (spawned != 0) {
        close(out[0]);
        return times;
    }
    auto since = [&start] { return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count(); };
    std::string pending;
    while (times.menuMs < 0.0 && std::chrono::steady_clock::now() - start < kGiveUp) {
        pollfd ready{out[0], POLLIN, 0};
        if (poll(&ready, 1, 100) <= 0) continue;
        char buffer[512];
        const ssize_t got = read(out[0], buffer, sizeof buffer);
        if (got <= 0) break;  // the game ended
        const double now = since();
        pending.append(buffer, std::size_t(got));
        for (std::size_t end = pending.find('\n'); end != std::string::npos; end = pending.find('\n')) {
            const std::string line = pending.substr(0, end);
            pending.erase(0, end + 1);
            if (line == "vantrel: first frame") times.firstFrameMs = now;
            if (line == "vantrel: menu ready") times.menuMs = now;
        }
    }
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    close(out[0]);
    std::filesystem::remove_all(data);
    return times;
}

/// The median of the starts that reached their mark; -1 when none did.
double Median(std::vector<double> values) {
    std::erase_if(values, [](double value) { return value < 0.0; });
    if (values.empty()) return -1.0;
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

const std::vector<StartTimes>& Starts() {
    static const std::vector<StartTimes> starts = [] {
        std::vector<StartTimes> all;
        for (int i = 0; i < kStarts; ++i) all.push_back(OneStart(i));
        return all;
    }();
    return starts;
}

double Ratio(const char* figure) {
    const double reference = bench::Figure("frame_ms_reference");
    const double value = bench::Figure(figure);
    return reference > 0.0 && value >= 0.0 ? value / reference : -1.0;
}

}  // namespace

VANTREL_FIGURE(startup_ms_first_frame) {
    std::vector<double> values;
    for (const StartTimes& times : Starts()) values.push_back(times.firstFrameMs);
    return Median(values);
}

VANTREL_FIGURE(startup_first_frame_ratio) { return Ratio("startup_ms_first_frame"); }

VANTREL_FIGURE(startup_ms_menu) {
    std::vector<double> values;
    for (const StartTimes& times : Starts()) values.push_back(times.menuMs);
    return Median(values);
}

VANTREL_FIGURE(startup_menu_ratio) { return Ratio("startup_ms_menu"); }
