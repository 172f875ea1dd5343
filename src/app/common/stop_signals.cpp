/*
 * Routes both signals to one process-wide atomic flag for as long as an instance lives.
 */
#include "app/common/stop_signals.h"

namespace app {
namespace {

std::atomic<bool> stopRequested{false};
// A handler may interrupt any instruction, and an atomic that took a lock could deadlock there.
static_assert(std::atomic<bool>::is_always_lock_free, "the stop flag is set from a signal handler");

extern "C" void OnStopSignal(int) { stopRequested.store(true); }

}  // namespace

StopSignals::StopSignals() {
    // Cleared before the handlers go in; afterwards it could wipe out a signal that had just
    // arrived.
    stopRequested = false;
    struct sigaction action{};
    action.sa_handler = OnStopSignal;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt_);
    sigaction(SIGTERM, &action, &previousTerminate_);
}

StopSignals::~StopSignals() {
    sigaction(SIGINT, &previousInterrupt_, nullptr);
    sigaction(SIGTERM, &previousTerminate_, nullptr);
}

const std::atomic<bool>& StopSignals::Flag() { return stopRequested; }

}  // namespace app
