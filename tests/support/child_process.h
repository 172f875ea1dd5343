#pragma once
/// Runs one of the built programs as a child process with its output captured, for tests that
/// check a whole program: start it, read a line, send it a signal, wait (bounded) for its end.

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

namespace test_support {

/// The folder of the built programs: VANTREL_BUILD_DIR if set, else the one above the test
/// program's own folder.
std::string BuildDir();

/// A scratch folder, made fresh under the system's temporary folder; removed when it goes.
class ScratchDir {
public:
    ScratchDir();
    ~ScratchDir();
    ScratchDir(const ScratchDir&) = delete;
    ScratchDir& operator=(const ScratchDir&) = delete;
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

class ChildProcess {
public:
    /// Starts `program` (a path) with `arguments`; stdout and stderr are captured. The child gets
    /// this process's environment changed by `environment`: "NAME=value" sets, "NAME" removes.
    ChildProcess(const std::string& program, const std::vector<std::string>& arguments,
                 const std::vector<std::string>& environment = {});
    /// Kills the child if it is still running, and reaps it.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    /// The next line of stdout, or nothing if none came within `timeout`.
    std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
    void Signal(int signal);
    /// Whether the child has installed a handler for `signal` within `timeout` (read from the
    /// kernel's view of the process), so that a test's signal meets the program, not the default.
    bool CatchesSignal(int signal, std::chrono::milliseconds timeout);
    /// The exit code, or nothing if it did not end within `timeout` (or ended by a signal).
    std::optional<int> Wait(std::chrono::milliseconds timeout);
    /// All of stderr (after Wait).
    std::string Errors();

private:
    pid_t pid_ = -1;
    int out_ = -1;
    int err_ = -1;
    bool reaped_ = false;
    std::string outBuffer_;
};

/// A UDP port on the loopback address that was free a moment ago.
int FreeUdpPort();

/// A loopback UDP port held bound and never read while it lives: an address where no server
/// answers, which no other test's server can take meanwhile (as it can a port that was free).
class SilentUdpPort {
public:
    SilentUdpPort();
    ~SilentUdpPort();
    SilentUdpPort(const SilentUdpPort&) = delete;
    SilentUdpPort& operator=(const SilentUdpPort&) = delete;
    int Port() const { return port_; }

private:
    int descriptor_ = -1;
    int port_ = 0;
};

}  // namespace test_support
