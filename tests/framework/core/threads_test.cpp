/*
 * Tests two ways to run workers: a Threads group that its owner starts, stops and joins, and the
 * manager's process-wide threads, whose loops end when the active flag is cleared.
 */
#include "framework/core/threads.h"

#include "framework/core/my_frameworks_manager.h"

#include <gtest/gtest.h>

#include <atomic>

using MyFramework::MyFrameworksManager;
using MyFramework::Threads;

TEST(Threads, StartAllStartsEachThreadOnceAndStopForgetsThem) {
    std::atomic<int> runs{0};
    Threads group;
    group.Add([&] { ++runs; }, "first");
    group.StartAll();
    group.Add([&] { ++runs; }, "second");
    group.StartAll();  // only the later addition starts
    EXPECT_EQ(group.threads().size(), 2u);
    group.StopAllTasks();
    EXPECT_TRUE(group.threads().empty());
    // The stop emptied the list, so this starts nothing. The join that follows makes the count
    // final at 2.
    group.StartAll();
    group.JoinStopped();
    EXPECT_EQ(runs.load(), 2);
}

TEST(Threads, UnstartedThreadsNeverRun) {
    std::atomic<int> runs{0};
    {
        Threads group;
        group.Add([&] { ++runs; }, "never");
        group.StopAllTasks();
        group.StartAll();
    }
    // Read after the block, when the group is destroyed and no late start could still raise the
    // count.
    EXPECT_EQ(runs.load(), 0);
}

TEST(WorkerThreads, StartedLoopsEndWhenActiveIsClearedAndAreJoined) {
    std::atomic<int> loops{0};
    for (int i = 0; i < 3; ++i) {
        MyFrameworksManager::StartThread(
            [&] {
                while (MyFrameworksManager::SleepWhileActive(std::chrono::seconds(60))) ++loops;
            },
            "sleeper");
    }
    EXPECT_EQ(MyFrameworksManager::RunningThreads(), 3);
    MyFrameworksManager::ClearActive();
    MyFrameworksManager::JoinThreads();  // returns at once: the sleepers are woken
    EXPECT_EQ(MyFrameworksManager::RunningThreads(), 0);
    // A woken sleeper gets false rather than a finished wait, so no loop body ran.
    EXPECT_EQ(loops.load(), 0);
}

TEST(WorkerThreads, AProcessThatEndsWithoutTheQuitSequenceStillStopsItsThreads) {
    // The statement runs in a child process, so its exit does not end the test run. A sleeper left
    // running at exit could block or abort the child, and code 3 would not come back.
    EXPECT_EXIT(
        {
            MyFrameworksManager::StartThread(
                [] {
                    while (MyFrameworksManager::SleepWhileActive(std::chrono::seconds(60))) {
                    }
                },
                "forgotten");
            std::exit(3);
        },
        testing::ExitedWithCode(3), "");
}
