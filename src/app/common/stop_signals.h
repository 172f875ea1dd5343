#pragma once
/// Turns SIGINT and SIGTERM into a flag that the frame loop polls, so that a stop ends the
/// loop between two frames, the program joins its threads and returns normally. One instance
/// at a time; the previous handlers come back when it goes.

#include <atomic>
#include <csignal>

namespace app {

class StopSignals {
public:
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    /// Set once either signal has arrived.
    static const std::atomic<bool>& Flag();

private:
    struct sigaction previousInterrupt_{};
    struct sigaction previousTerminate_{};
};

}  // namespace app
