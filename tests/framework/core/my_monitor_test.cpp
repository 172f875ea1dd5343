/*
 * Checks the turn-taking of two threads that share a monitor, where a side waits for its turn and
 * passes it on by unblocking. The main side's wait is bounded and reports giving up through its
 * error flag, while the worker waits until it gets a turn, the monitor closes or the process
 * quits.
 */
#include "framework/core/my_monitor.h"

#include "framework/core/my_frameworks_manager.h"
#include "platform/threads/named_thread.h"

#include <gtest/gtest.h>

#include <atomic>

using namespace std::chrono_literals;
using MyFramework::MyMonitor;

TEST(MyMonitor, TurnsNeverOverlapAndTheMainSideGoesFirst) {
    MyMonitor monitor(1ms);
    std::atomic<bool> mainInTurn{false};
    std::atomic<int> workerSteps{0};
    std::atomic<bool> overlap{false};
    std::atomic<bool> stop{false};
    platform::NamedThread worker("Net.Send", [&] {
        while (!stop) {
            monitor.WaitInOther();
            // A wait also returns on a closed monitor, without a turn, so the flag is checked
            // again before the step counts.
            if (stop) break;
            if (mainInTurn) overlap = true;
            ++workerSteps;
            monitor.UnblockInOtherThread();
        }
    });
    worker.Start();
    for (int frame = 0; frame < 200; ++frame) {
        // Starts as true so that the assertion proves the call wrote false.
        bool error = true;
        monitor.WaitInMain(error);
        ASSERT_FALSE(error);
        mainInTurn = true;
        std::this_thread::yield();
        mainInTurn = false;
        monitor.UnblockInMainThread();
        // Leaves the worker time to take a turn; without it the main side could win every round
        // and the step count stay at 0.
        std::this_thread::sleep_for(200us);
    }
    // Set before the close, since the worker that the close wakes looks at the flag at once.
    stop = true;
    monitor.CloseInMainThread();
    worker.Join();
    EXPECT_FALSE(overlap.load());
    EXPECT_GT(workerSteps.load(), 0);
}

TEST(MyMonitor, TheMainSideGivesUpOnALongStepWithoutTakingTheTurn) {
    MyMonitor monitor(1ms);
    std::atomic<bool> inStep{false};
    std::atomic<bool> release{false};
    platform::NamedThread worker("Net.Send", [&] {
        monitor.WaitInOther();
        inStep = true;
        while (!release) std::this_thread::yield();
        monitor.UnblockInOtherThread();
    });
    bool error = false;
    // The main side has to take and release a turn first, or the worker would never enter its
    // step.
    monitor.WaitInMain(error);
    monitor.UnblockInMainThread();
    worker.Start();
    while (!inStep) std::this_thread::yield();
    monitor.WaitInMain(error);
    EXPECT_TRUE(error);
    release = true;
    worker.Join();
    monitor.WaitInMain(error);
    EXPECT_FALSE(error);
}

TEST(MyMonitor, ClosedOrQuittingMonitorsNeverWait) {
    MyMonitor closed(1ms);
    closed.CloseInOtherThread();
    bool error = true;
    closed.WaitInMain(error);
    EXPECT_FALSE(error);
    closed.WaitInMain(error);
    EXPECT_FALSE(error);
    closed.WaitInOther();  // would wait for ever on an open monitor that nobody unblocks
}

TEST(MyMonitor, AWaitingWorkerEndsWhenTheProcessQuits) {
    MyMonitor monitor(1ms);
    std::atomic<bool> waiting{false};
    platform::NamedThread worker("Net.Send", [&] {
        waiting = true;
        monitor.WaitInOther();  // the main side never releases a turn
    });
    worker.Start();
    while (!waiting) std::this_thread::yield();
    MyFramework::MyFrameworksManager::ClearActive();
    // Returning from this join is the real check: a wait that ignored the quit would hang here.
    worker.Join();
    bool error = true;
    monitor.WaitInMain(error);
    EXPECT_FALSE(error);
}
