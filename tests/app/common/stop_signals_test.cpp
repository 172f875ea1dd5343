/*
 * Checks that SIGINT and SIGTERM set the stop flag while an instance lives, and that its end
 * restores the handlers installed before it.
 */
#include "app/common/stop_signals.h"

#include <gtest/gtest.h>

#include <csignal>

namespace {

// A handler may interrupt the program anywhere, and this is the type the standard lets it write.
volatile std::sig_atomic_t earlierHandlerRuns = 0;
extern "C" void EarlierHandler(int) { earlierHandlerRuns = earlierHandlerRuns + 1; }

}  // namespace

TEST(StopSignals, EitherSignalSetsTheFlagAndTheEarlierHandlersComeBack) {
    std::signal(SIGINT, EarlierHandler);
    std::signal(SIGTERM, EarlierHandler);
    for (int signal : {SIGINT, SIGTERM}) {
        app::StopSignals stop;
        EXPECT_FALSE(app::StopSignals::Flag()) << "a new instance starts with the flag clear";
        std::raise(signal);
        EXPECT_TRUE(app::StopSignals::Flag());
        EXPECT_EQ(earlierHandlerRuns, 0);
    }
    std::raise(SIGINT);
    std::raise(SIGTERM);
    EXPECT_EQ(earlierHandlerRuns, 2);
}
