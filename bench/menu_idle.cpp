// The main menu left alone. menu_cpu_cores: processor seconds per wall second of the real game
// (build/vantrel on the offscreen driver, its own scratch data folder) over 10 s of the menu
// idling, after 4 s to start; the frame cap keeps it at most 1.0 (one core).
#include "figures.h"

#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

constexpr std::chrono::seconds kStartUp{4};
constexpr std::chrono::seconds kIdle{10};

/// Processor time (user + system) of a process so far, in seconds; negative when unreadable.
double ProcessorSeconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string line;
    if (!std::getline(stat, line)) return -1.0;
    // The fields after the command's closing bracket; utime and stime are the 12th and 13th.
    std::istringstream rest(line.substr(line.rfind(')') + 2));
    std::string field;
    long ticks = 0;
    for (int i = 1; i <= 13 && rest >> field; ++i)
        if (i >= 12) ticks += std::stol(field);
    return double(ticks) / double(sysconf(_SC_CLK_TCK));
}

std::filesystem::path GameProgram() {
    std::error_code error;
    const auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::filesystem::path("vantrel") : self.parent_path() / "vantrel";
}

}  // namespace

VANTREL_FIGURE(menu_cpu_cores) {
    const auto data = std::filesystem::temp_directory_path() / ("vantrel-bench-menu-" + std::to_string(getpid()));
    std::filesystem::remove_all(data);
    const std::string program = GameProgram().string();
    const std::string dataDir = data.string();
    std::vector<char*> argv{const_cast<char*>(program.c_str()), const_cast<char*>("--data-dir"),
                            const_cast<char*>(dataDir.c_str()), nullptr};
    std::vector<std::string> environment{"SDL_VIDEODRIVER=offscreen", "SDL_AUDIODRIVER=dummy"};
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string value(*entry);
        if (!value.starts_with("SDL_VIDEODRIVER=") && !value.starts_with("SDL_AUDIODRIVER=")) environment.push_back(value);
    }
    std::vector<char*> envp;
    for (std::string& value : environment) envp.push_back(value.data());
    envp.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, program.c_str(), nullptr, nullptr, argv.data(), envp.data()) != 0) return -1.0;
    std::this_thread::sleep_for(kStartUp);
    const double before = ProcessorSeconds(pid);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kIdle);
    const double after = ProcessorSeconds(pid);
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
    std::filesystem::remove_all(data);
    if (before < 0.0 || after < 0.0) return -1.0;
    return (after - before) / wall;
}
