// Tasks: their waits, nesting, stopping with their owner, delayed calls.
#include "engine/tasks/task.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "support/runtime_fixture.h"

namespace engine_test {
namespace {

using engine::NextFrame;
using engine::NextPhysicsStep;
using engine::Task;

class Worker : public engine::Component {
public:
    std::vector<std::string> log;

    Task Steps() {
        log.push_back("begin f" + Frame());
        co_await NextFrame();
        log.push_back("next f" + Frame());
        co_await engine::Seconds(1.0);
        log.push_back("1s f" + Frame());
        co_await Inner();
        log.push_back("after inner f" + Frame());
    }
    Task Inner() {
        co_await NextPhysicsStep();
        log.push_back("physics");
    }
    Task Forever() {
        for (;;) {
            ++ticks;
            co_await NextFrame();
        }
    }
    Task Failing() {
        co_await NextFrame();
        throw std::runtime_error("task failed");
    }
    std::string Frame() const { return std::to_string(GetWorld().Time().FrameCount()); }
    int ticks = 0;
};

TEST_F(RuntimeFixture, ATaskWaitsForFramesSecondsPhysicsStepsAndOtherTasks) {
    auto& worker = world().CreateObject("worker").AddComponent<Worker>();
    Frames(1);
    engine::TaskHandle handle = worker.StartTask(worker.Steps());
    EXPECT_EQ(worker.log, (std::vector<std::string>{"begin f1"}));
    Frames(1);
    EXPECT_EQ(worker.log.back(), "next f2");
    Frames(59);  // 1 s at 60 frames a second is 60 frames after frame 2
    EXPECT_EQ(worker.log.back(), "next f2");
    Frames(1);
    EXPECT_EQ(worker.log.back(), "1s f62");
    EXPECT_TRUE(handle.Running());
    Frames(5);  // the physics step at 1.1 s comes in frame 67, 66/60 s after the first
    EXPECT_EQ(worker.log, (std::vector<std::string>{"begin f1", "next f2", "1s f62", "physics", "after inner f67"}));
    EXPECT_FALSE(handle.Running());
}

TEST_F(RuntimeFixture, GameTimeWaitsFollowTheTimeScaleAndRealOnesDoNot) {
    struct Waiter : engine::Component {
        bool scaled = false;
        bool real = false;
        Task Scaled() {
            co_await engine::Seconds(1.0);
            scaled = true;
        }
        Task Real() {
            co_await engine::RealSeconds(1.0);
            real = true;
        }
    };
    auto& waiter = world().CreateObject("waiter").AddComponent<Waiter>();
    runtime.Time().SetTimeScale(0.5);
    waiter.StartTask(waiter.Scaled());
    waiter.StartTask(waiter.Real());
    Frames(61);
    EXPECT_TRUE(waiter.real);
    EXPECT_FALSE(waiter.scaled);
    Frames(60);
    EXPECT_TRUE(waiter.scaled);
}

TEST_F(RuntimeFixture, ATaskStopsWhenItsObjectIsDeactivatedOrItsOwnerDestroyed) {
    engine::Object& object = world().CreateObject("worker");
    auto& worker = object.AddComponent<Worker>();
    engine::TaskHandle handle = worker.StartTask(worker.Forever());
    Frames(3);
    EXPECT_EQ(worker.ticks, 4);
    object.SetActive(false);
    EXPECT_FALSE(handle.Running());
    object.SetActive(true);
    Frames(3);
    EXPECT_EQ(worker.ticks, 4) << "a stopped task does not come back with its object";

    handle = worker.StartTask(worker.Forever());
    engine::DestroyImmediate(worker);
    EXPECT_FALSE(handle.Running());
    EXPECT_EQ(world().Tasks().Count(), 0u);
    Frames(2);
}

TEST_F(RuntimeFixture, ATaskCanStopItself) {
    struct Quitter : engine::Component {
        int steps = 0;
        Task Run() {
            for (;;) {
                if (++steps == 3) GetObject().SetActive(false);
                co_await NextFrame();
            }
        }
    };
    auto& quitter = world().CreateObject("quitter").AddComponent<Quitter>();
    quitter.StartTask(quitter.Run());
    Frames(5);
    EXPECT_EQ(quitter.steps, 3);
    EXPECT_EQ(world().Tasks().Count(), 0u);
}

TEST_F(RuntimeFixture, AFailingTaskIsReportedAndEnds) {
    test_support::ExpectCaughtExceptions expected;
    auto& worker = world().CreateObject("worker").AddComponent<Worker>();
    engine::TaskHandle handle = worker.StartTask(worker.Failing());
    Frames(2);
    EXPECT_FALSE(handle.Running());
    ASSERT_EQ(expected.Count(), 1);
    EXPECT_NE(expected.Messages()[0].find("task failed"), std::string::npos);
}

TEST_F(RuntimeFixture, ADelayedCallRunsOnceUnlessCancelled) {
    auto& worker = world().CreateObject("worker").AddComponent<Worker>();
    int called = 0;
    worker.Invoke(0.5, [&] { ++called; });
    engine::TaskHandle cancelled = worker.Invoke(0.5, [&] { called += 100; });
    cancelled.Stop();
    Frames(29);
    EXPECT_EQ(called, 0);
    Frames(2);
    EXPECT_EQ(called, 1);
    Frames(60);
    EXPECT_EQ(called, 1);
}

TEST_F(RuntimeFixture, AwaitingAStartedTaskWaitsForItsEnd) {
    struct Pair : engine::Component {
        std::vector<std::string> log;
        Task Slow() {
            co_await engine::Seconds(0.5);
            log.push_back("slow done");
        }
        Task Waiter(engine::TaskHandle slow) {
            co_await slow;
            log.push_back("waiter done");
        }
    };
    auto& pair = world().CreateObject("pair").AddComponent<Pair>();
    engine::TaskHandle slow = pair.StartTask(pair.Slow());
    pair.StartTask(pair.Waiter(slow));
    Frames(40);
    EXPECT_EQ(pair.log, (std::vector<std::string>{"slow done", "waiter done"}));
}

}  // namespace
}  // namespace engine_test
