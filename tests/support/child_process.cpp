/*
 * Starts programs with their output led into pipes and watches them through polling loops with
 * deadlines, and also provides scratch folders and loopback UDP ports. A ChildProcess owns the
 * process id and the read ends of two pipes. Once the child is reaped, signals are no longer sent,
 * since the kernel may give its number to another process. Stdout is read line by line through a
 * buffer, while stderr is read in one go after the child has ended.
 */
#include "support/child_process.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/socket.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <stdexcept>
#include <thread>

extern char** environ;

namespace test_support {

std::string BuildDir() {
    if (const char* dir = std::getenv("VANTREL_BUILD_DIR"); dir != nullptr && *dir != '\0') return dir;
    // The test programs live in <build>/tests/.
    std::error_code error;
    // The link names the running test program, so /b/tests/x gives /b after two steps up; if it
    // can't be read, the relative folder "build" is used.
    auto self = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string("build") : self.parent_path().parent_path().string();
}

ScratchDir::ScratchDir() {
    std::random_device random;
    auto base = std::filesystem::temp_directory_path();
    for (;;) {
        auto candidate = base / ("vantrel-test-" + std::to_string(random()));
        // False means that the name is already taken, so the loop draws another number; other
        // failures throw.
        if (std::filesystem::create_directory(candidate)) {
            path_ = candidate.string();
            return;
        }
    }
}

ScratchDir::~ScratchDir() {
    // The overload with an error code keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
}

namespace {

std::vector<std::string> ChangedEnvironment(const std::vector<std::string>& changes) {
    std::vector<std::string> result;
    // Without an '=' the find gives npos and the whole entry counts as the name, so the change "A"
    // matches "A=0" and drops it, while "A=1" drops it and is added below.
    auto nameOf = [](const std::string& entry) { return entry.substr(0, entry.find('=')); };
    for (char** entry = environ; *entry != nullptr; ++entry) {
        std::string current = *entry;
        bool changed = false;
        for (const auto& change : changes) changed = changed || nameOf(change) == nameOf(current);
        if (!changed) result.push_back(current);
    }
    for (const auto& change : changes)
        if (change.find('=') != std::string::npos) result.push_back(change);
    return result;
}

}  // namespace

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                           const std::vector<std::string>& environment) {
    int outPipe[2];
    int errPipe[2];
    // Close-on-exec keeps the original pipe ends out of the child; the copies made by dup2 lose
    // that flag and stay open as its stdout and stderr.
    if (pipe2(outPipe, O_CLOEXEC) != 0 || pipe2(errPipe, O_CLOEXEC) != 0) throw std::runtime_error("pipe failed");
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, outPipe[1], STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    std::vector<char*> argv;
    argv.push_back(const_cast<char*>(program.c_str()));
    for (const auto& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    argv.push_back(nullptr);
    // Must stay alive until the spawn call, because envp holds pointers into these strings.
    std::vector<std::string> variables = ChangedEnvironment(environment);
    std::vector<char*> envp;
    for (auto& variable : variables) envp.push_back(variable.data());
    envp.push_back(nullptr);
    int result = posix_spawn(&pid_, program.c_str(), &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // The parent gives up its write ends; if it kept them, reading would never reach the end of
    // the output after the child exits.
    close(outPipe[1]);
    close(errPipe[1]);
    out_ = outPipe[0];
    err_ = errPipe[0];
    if (result != 0) {
        reaped_ = true;
        throw std::runtime_error("cannot start " + program);
    }
}

ChildProcess::~ChildProcess() {
    if (!reaped_) {
        kill(pid_, SIGKILL);
        // Waiting after the kill collects the exit status, so no zombie process is left behind.
        waitpid(pid_, nullptr, 0);
    }
    close(out_);
    close(err_);
}

std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Buffered text is served before the pipe is read, as one read may bring several lines:
        // "a\nb" returns "a" and keeps "b" until its newline arrives.
        if (auto newline = outBuffer_.find('\n'); newline != std::string::npos) {
            std::string line = outBuffer_.substr(0, newline);
            outBuffer_.erase(0, newline + 1);
            return line;
        }
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return std::nullopt;
        pollfd ready{out_, POLLIN, 0};
        // A time-out or an interrupted poll goes back to the deadline check, which decides whether
        // to stop.
        if (poll(&ready, 1, static_cast<int>(left.count())) <= 0) continue;
        char chunk[512];
        ssize_t got = read(out_, chunk, sizeof chunk);
        // End of output also gives nothing; an unfinished last line stays in the buffer and is not
        // returned.
        if (got <= 0) return std::nullopt;
        outBuffer_.append(chunk, static_cast<std::size_t>(got));
    }
}

void ChildProcess::Signal(int signal) {
    if (!reaped_) kill(pid_, signal);
}

bool ChildProcess::CatchesSignal(int signal, std::chrono::milliseconds timeout) {
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    const std::string statusFile = "/proc/" + std::to_string(pid_) + "/status";
    while (std::chrono::steady_clock::now() < deadline) {
        std::ifstream status(statusFile);
        std::string line;
        while (std::getline(status, line)) {
            if (line.rfind("SigCgt:", 0) != 0) continue;
            const unsigned long long caught = std::stoull(line.substr(7), nullptr, 16);
            // The mask is hexadecimal with signal n at bit n - 1, so SIGTERM (15) is caught when
            // bit 14, 0x4000, is set.
            if ((caught >> (signal - 1)) & 1ULL) return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

// Polls without blocking every 10 ms. The exit code is handed out only by the call that reaps the
// child; later calls return nothing.
std::optional<int> ChildProcess::Wait(std::chrono::milliseconds timeout) {
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!reaped_) {
        int status = 0;
        pid_t done = waitpid(pid_, &status, WNOHANG);
        if (done == pid_) {
            reaped_ = true;
            if (WIFEXITED(status)) return WEXITSTATUS(status);
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() > deadline) return std::nullopt;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return std::nullopt;
}

// Blocks until the write end of the pipe is closed everywhere, so it belongs after the child's
// end.
std::string ChildProcess::Errors() {
    std::string text;
    char chunk[512];
    ssize_t got;
    while ((got = read(err_, chunk, sizeof chunk)) > 0) text.append(chunk, static_cast<std::size_t>(got));
    return text;
}

int FreeUdpPort() {
    int descriptor = socket(AF_INET, SOCK_DGRAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 in the address asks the kernel to choose a free one, which getsockname then reads
    // back.
    bind(descriptor, reinterpret_cast<sockaddr*>(&address), sizeof address);
    socklen_t length = sizeof address;
    getsockname(descriptor, reinterpret_cast<sockaddr*>(&address), &length);
    close(descriptor);
    return ntohs(address.sin_port);
}

// Keeps the socket open for the object's lifetime; if a step fails, the port stays 0.
SilentUdpPort::SilentUdpPort() : descriptor_(socket(AF_INET, SOCK_DGRAM, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    if (descriptor_ < 0 || bind(descriptor_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return;
    socklen_t length = sizeof address;
    if (getsockname(descriptor_, reinterpret_cast<sockaddr*>(&address), &length) == 0) port_ = ntohs(address.sin_port);
}

SilentUdpPort::~SilentUdpPort() {
    if (descriptor_ >= 0) close(descriptor_);
}

}  // namespace test_support
