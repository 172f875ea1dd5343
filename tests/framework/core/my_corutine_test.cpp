/*
 * Drives the MyCorutine dispatcher by hand. Frame advances the manual clock, updates MyTime and
 * then runs the queue, in that order, so that work run in a frame sees that frame's time. Queued
 * actions and coroutines append letters to one trace string, which records what ran and in which
 * order. Actions queued by a worker also run on the test's thread, so the trace needs no lock.
 * Physics steps are separate calls and do not move the clock.
 */
#include "framework/core/my_corutine.h"

#include "framework/core/my_debug.h"
#include "framework/core/my_frameworks_manager.h"
#include "framework/core/my_time.h"
#include "platform/files/data_folder.h"
#include "platform/threads/named_thread.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

using namespace std::chrono_literals;
using MyFramework::MyCorutine;
using MyFramework::MyRoutine;
using MyFramework::MyTime;
using Type = MyFramework::MyCorutine::Type;

namespace {

/// The dispatcher without an engine: the test's thread is the main thread, the clock is manual
/// and each `Frame` moves it on and runs one per-frame update.
class Dispatcher : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("vantrel-dispatcher-" + std::to_string(::getpid()));
        platform::SetDataFolder(folder);
        MyTime::SetSource(clock);
        MyTime::Init();
        MyCorutine::Init();
        MyFramework::MyDebug::log = MyFramework::MyDebug::LogViewType::Full;
    }
    void TearDown() override {
        MyFramework::MyFrameworksManager::ClearActive();
        // Threads are joined before the folder is removed, so none of them is still running while
        // its files go.
        MyFramework::MyFrameworksManager::JoinThreads();
        std::filesystem::remove_all(folder);
    }
    void Frame(std::chrono::milliseconds length = 16ms) {
        clock->Advance(length);
        MyTime::Update();
        MyCorutine::RunQueued();
    }
    void RunOnWorker(std::function<void()> body) {
        platform::NamedThread worker("worker", std::move(body));
        worker.Start();
        worker.Join();
    }
    std::shared_ptr<MyFramework::ManualTimeSource> clock = std::make_shared<MyFramework::ManualTimeSource>();
    std::string trace;
    std::filesystem::path folder;
};

// Adds its letter once more than it yields: two yields give three letters, the last when the task
// ends. The yields are taken by value so that the coroutine owns them while suspended, whereas the
// trace is a reference and must outlive the task.
MyRoutine Steps(std::string& trace, char name, std::vector<int> yields) {
    for (int value : yields) {
        trace += name;
        co_yield value;
    }
    trace += name;
}

// Gets through its first step and throws on the second, so the failure comes out of a later frame
// and not out of StartCoroutine.
MyRoutine Failing(std::string& trace) {
    trace += '!';
    co_yield 0;
    throw std::runtime_error("task failed");
}

}  // namespace

TEST_F(Dispatcher, WorkFromAWorkerRunsInTheNextUpdateInOrderAndFailuresAreLogged) {
    RunOnWorker([this] {
        MyCorutine::AddActionInMainThread([this] { trace += 'a'; });
        // The throwing action sits between two good ones to show that a failure does not stop the
        // rest of the queue.
        MyCorutine::AddActionInMainThread([] { throw std::runtime_error("bad"); });
        MyCorutine::AddActionInMainThread([this] { trace += 'b'; });
    });
    EXPECT_EQ(trace, "");
    Frame();
    EXPECT_EQ(trace, "ab");
    EXPECT_NE(MyFramework::MyDebug::AllText().find("ActionInMainThread Exception "), std::string::npos);
    Frame();
    EXPECT_EQ(trace, "ab");
}

TEST_F(Dispatcher, OnTheMainThreadWorkRunsAtOnce) {
    MyCorutine::AddActionInMainThread([this] { trace += 'x'; });
    EXPECT_EQ(trace, "x");
    // The exception is caught inside the call, so the caller does not see it even when the work
    // runs at once.
    MyCorutine::AddActionInMainThread([] { throw std::runtime_error("swallowed"); });
    EXPECT_EQ(trace, "x");
}

TEST_F(Dispatcher, DelayedWorkWaitsForBothItsMillisecondsAndItsFrames) {
    struct Case {
        std::uint32_t milliseconds;
        std::uint32_t frames;
        std::chrono::milliseconds frameLength;
        int expectedFrame;  // the update, counted from 1 after queuing, in which it runs
    };
    const Case cases[] = {
        {0, 1, 16ms, 2},     // frame count must pass 1, milliseconds must move at all
        {1000, 0, 16ms, 63}, // 63 x 16 = 1008 > 1000
        {1000, 0, 600ms, 2}, // 1200 > 1000
        {100, 10, 16ms, 11}, // frames reached last
        {500, 2, 16ms, 32},  // milliseconds reached last: 32 x 16 = 512
    };
    for (const auto& c : cases) {
        int ranAt = 0;
        int frame = 0;
        // Both limits must be exceeded, not just reached. With 100 ms and 10 frames of 16 ms, the
        // time is over after 7 frames (112 ms), but the frame count passes 10 only in frame 11.
        MyCorutine::AddActionInMainThread([&] { ranAt = frame; }, Type::All, c.milliseconds, c.frames);
        // The cap of 200 frames ends a case whose action never runs; ranAt then stays 0 and the
        // check fails.
        while (ranAt == 0 && frame < 200) {
            ++frame;
            Frame(c.frameLength);
        }
        EXPECT_EQ(ranAt, c.expectedFrame) << c.milliseconds << " ms, " << c.frames << " frames";
    }
}

TEST_F(Dispatcher, TasksStartedLaterStepFirstAndFailuresStopOnlyThemselves) {
    MyCorutine::StartCoroutine(Steps(trace, 'A', {0, 0}));
    MyCorutine::StartCoroutine(Failing(trace));
    MyCorutine::StartCoroutine(Steps(trace, 'C', {0, 0}));
    EXPECT_EQ(trace, "A!C");  // first steps run inside StartCoroutine
    trace.clear();
    Frame();
    // The walk goes from the newest task to the oldest. The failing one throws between C and A, is
    // logged and dropped, and A still gets its step.
    EXPECT_EQ(trace, "CA");
    EXPECT_NE(MyFramework::MyDebug::AllText().find("UpdateCoroutine Exception MyRoutine"), std::string::npos);
    trace.clear();
    Frame();
    EXPECT_EQ(trace, "CA");
    EXPECT_EQ(MyCorutine::Host(Type::InScene)->UpdateTaskCount(), 0);
}

TEST_F(Dispatcher, TasksMoveBetweenFramesAndPhysicsSteps) {
    // The yielded value picks what the task waits for: 0 the next frame, -1 the next physics step,
    // and a positive number that many seconds.
    MyCorutine::StartCoroutine(Steps(trace, 'T', {MyCorutine::UpdateFrame, MyCorutine::FixedUpdateFrame, 0, -1, 2}));
    trace.clear();
    Frame();
    EXPECT_EQ(trace, "T");  // yielded -1: waits for a physics step
    Frame();
    EXPECT_EQ(trace, "T");
    MyCorutine::RunQueuedPhysicsStep();
    EXPECT_EQ(trace, "TT");  // yielded 0: back to frames
    Frame();
    EXPECT_EQ(trace, "TTT");  // yielded -1 again
    MyCorutine::RunQueuedPhysicsStep();
    EXPECT_EQ(trace, "TTTT");  // yielded 2: two seconds of frames
    // These 125 frames of 16 ms make exactly 2,000 ms, which is not yet more than two seconds; the
    // step comes one frame later, at 2,016 ms.
    for (int i = 0; i < 125; ++i) Frame();  // 2,000 ms
    EXPECT_EQ(trace, "TTTT");
    Frame();
    EXPECT_EQ(trace, "TTTTT");
}

TEST_F(Dispatcher, AFailingPhysicsStepEndsThatStepsWalk) {
    MyCorutine::StartCoroutine(Steps(trace, 'A', {-1, -1}));
    auto failing = []() -> MyRoutine {
        co_yield -1;
        throw std::runtime_error("fixed failure");
    };
    MyCorutine::StartCoroutine(failing());
    trace.clear();
    // The newer, failing task is stepped first, and its exception ends this walk, whereas a
    // frame's walk goes on to the next task. It is gone by the second step, so A then runs.
    MyCorutine::RunQueuedPhysicsStep();
    EXPECT_EQ(trace, "");  // A comes after the failed task in the walk
    MyCorutine::RunQueuedPhysicsStep();
    EXPECT_EQ(trace, "A");
    EXPECT_NE(MyFramework::MyDebug::AllText().find("FixedCoroutine Exception"), std::string::npos);
}

TEST_F(Dispatcher, StoppingTasksLeavesDelayedWork) {
    auto task = MyCorutine::StartCoroutine(Steps(trace, 'S', {0, 0, 0}));
    MyCorutine::AddActionInMainThread([this] { trace += 'd'; }, Type::InScene, 0, 1);
    // This routine was never started, so stopping it must change nothing.
    MyCorutine::StopCoroutine(MyFramework::EnumeratorRef(std::make_shared<MyRoutine>(Steps(trace, 'X', {}))));
    MyCorutine::StopCoroutine(task);
    MyCorutine::StopAllCoroutines(Type::InScene);
    trace.clear();
    // The delayed action has a limit of 1 frame, so it runs in the second update; the stopped task
    // adds nothing in either.
    Frame();
    Frame();
    EXPECT_EQ(trace, "d");
}

TEST_F(Dispatcher, ManyThreadsQueueAndNothingIsLost) {
    std::atomic<int> ran{0};
    {
        std::vector<std::unique_ptr<platform::NamedThread>> workers;
        for (int t = 0; t < 8; ++t) {
            workers.push_back(std::make_unique<platform::NamedThread>("worker", [&ran] {
                for (int i = 0; i < 500; ++i) MyCorutine::AddActionInMainThread([&ran] { ++ran; });
            }));
            workers.back()->Start();
        }
    }
    // The workers' block has ended by now, and one frame must run the whole backlog of 8 x 500 =
    // 4,000 actions.
    Frame();
    EXPECT_EQ(ran.load(), 4000);
}

TEST_F(Dispatcher, ATaskThatStopsItselfFromThePhysicsStepStaysStopped) {
    // The handle exists only once StartCoroutine has returned, so the task takes it by reference.
    // Its first step stops at the yield, before the handle is read.
    MyFramework::EnumeratorRef self;
    auto stopping = [](std::string& trace, MyFramework::EnumeratorRef& me) -> MyRoutine {
        co_yield MyCorutine::FixedUpdateFrame;
        trace += 's';
        // The task is stopped in the middle of its own step and then yields for a frame. That
        // yield must not put it back among the running tasks, or an x would follow.
        MyCorutine::StopCoroutine(me);
        co_yield MyCorutine::UpdateFrame;
        trace += 'x';
    };
    self = MyCorutine::StartCoroutine(stopping(trace, self));
    MyCorutine::RunQueuedPhysicsStep();
    Frame();
    Frame();
    EXPECT_EQ(trace, "s");
}
