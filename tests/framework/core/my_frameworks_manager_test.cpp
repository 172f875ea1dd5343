/*
 * Drives the framework manager on a manual clock with fake services that write to one trace
 * string, so the order of start-up and shutdown can be read back as text. The fixture registers
 * two scenes that each build their own manager object, which shows what a scene change repeats and
 * what happens once. Queued main-thread work, the framework clock and the worker count are all
 * read through static members, so every runtime is quit before the next test begins. The last test
 * leaves the fixture aside and runs three runtimes one after another.
 */
#include "framework/core/my_frameworks_manager.h"

#include "engine/scene/object.h"
#include "framework/core/my_corutine.h"
#include "framework/core/my_screen.h"
#include "framework/core/my_time.h"
#include "platform/files/data_folder.h"
#include "platform/threads/named_thread.h"
#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

#include <atomic>

using MyFramework::MyCorutine;
using MyFramework::MyFrameworksManager;
using MyFramework::MyTime;

namespace {

/// Two scenes, each with its manager object, on the engine's manual clock.
class FrameworkManager : public engine_test::RuntimeFixture {
protected:
    void SetUp() override {
        // The process id keeps test processes that run at the same time out of each other's
        // folders.
        folder = std::filesystem::temp_directory_path() / ("vantrel-manager-" + std::to_string(::getpid()));
        platform::SetDataFolder(folder);
        MyFramework::MyScreen::SetSource([] { return MyFramework::MyScreen::Reading{1280, 720, {0, 0, 1280, 720}}; });
        MyFrameworksManager::Services services;
        services.cloudSaveProcess = [this] {
            // Counts before the first 50 ms wait, so a test that spins until the count leaves zero
            // need not sit through it. The loop ends when SleepWhileActive answers false.
            ++cloudLoops;
            while (MyFrameworksManager::SleepWhileActive(std::chrono::milliseconds(50))) ++cloudLoops;
        };
        services.saveNowCreature = [this] { trace += "creature,"; };
        services.forceSaveOut = [this] { trace += "prefs,"; };
        services.closeCloudSave = [this] {
            trace += "close,";
            // Read inside the callback, because a count taken after Quit could not tell whether
            // the workers ended before or after the close.
            threadsAtClose = MyFrameworksManager::RunningThreads();
        };
        services.setShaderGlobal = [this](const char* name, float value) {
            trace += std::string(name) + ",";
            aspect = value;
        };
        MyFrameworksManager::SetServices(services);
        for (int index : {0, 1}) {
            runtime.RegisterScene(index, "scene" + std::to_string(index), [](engine::World& world) {
                world.CreateObject("Framework").AddComponent<MyFrameworksManager>();
            });
        }
    }
    void TearDown() override {
        // The services hold this, so the loops have to end before the fixture's members go. A test
        // may have quit already, which makes this the second call.
        runtime.Quit();
        std::filesystem::remove_all(folder);
    }

    std::filesystem::path folder;
    std::string trace;
    std::atomic<int> cloudLoops{0};
    // Starts at -1 so that a close that never ran cannot pass for one that saw 0 threads.
    int threadsAtClose = -1;
    float aspect = 0;
};

}  // namespace

TEST_F(FrameworkManager, TheFirstSceneStartsTheServicesOnceAndEverySceneGetsItsHosts) {
    runtime.LoadScene(0);
    EXPECT_FALSE(MyFrameworksManager::firstInit);
    EXPECT_EQ(runtime.Time().FixedStep(), 0.1);
    EXPECT_FLOAT_EQ(aspect, 1280.0f / 720.0f);
    EXPECT_TRUE(MyCorutine::myCorutineInScene);
    EXPECT_TRUE(MyCorutine::myCorutineDontDestroy);
    while (cloudLoops.load() == 0) std::this_thread::yield();

    const auto firstHost = MyCorutine::Host(MyCorutine::Type::InScene);
    // Spoils the step on purpose: 0.1 afterwards shows that the second scene's manager sets it
    // again, unlike the once-only services.
    runtime.Time().SetFixedStep(0.5);
    runtime.LoadScene(1);
    Frames(1);
    EXPECT_EQ(runtime.Time().FixedStep(), 0.1);
    EXPECT_NE(MyCorutine::Host(MyCorutine::Type::InScene), firstHost);
    EXPECT_TRUE(firstHost->Dead());
    EXPECT_EQ(trace, "_AspectK,");  // the once-only steps did not run again
    EXPECT_EQ(MyFrameworksManager::RunningThreads(), 2);  // "MyTime" and "CloudSave"
}

TEST_F(FrameworkManager, WorkFromWorkersReachesTheFrameAndSceneWorkDiesWithItsScene) {
    runtime.LoadScene(0);
    std::string ran;
    {
        // The end of this block is relied on to wait for the worker, so both actions are queued
        // before the scene changes.
        platform::NamedThread worker("worker", [&ran] {
            MyCorutine::AddActionInMainThread([&ran] { ran += "scene,"; }, MyCorutine::Type::InScene);
            MyCorutine::AddActionInMainThread([&ran] { ran += "kept,"; }, MyCorutine::Type::All);
        });
        worker.Start();
    }
    runtime.LoadScene(1);  // the scene's host goes before it ever ran
    Frames(2);
    EXPECT_EQ(ran, "kept,");
}

TEST_F(FrameworkManager, TenMinutesOfPlayMoveTheFrameworkClockWithTheEngine) {
    runtime.LoadScene(0);
    int fired = 0;
    MyCorutine::AddActionInMainThread([&fired] { ++fired; }, MyCorutine::Type::All, 9 * 60 * 1000, 0);
    // 36,000 frames are ten minutes at 60 a second, so the action set for 540,000 ms falls due
    // about a minute before the end and must have run exactly once.
    Frames(10 * 60 * 60);
    EXPECT_EQ(fired, 1);
    // 20 ms allows for little more than one frame of about 16.7 ms, so an error that grows with
    // each frame would show.
    EXPECT_NEAR(MyTime::milliseconds.load(), 600'000u, 20u);
    EXPECT_NEAR(MyTime::time.load(), 600.0f, 0.1f);
    EXPECT_EQ(MyTime::frame.load(), 36'000u);
}

TEST_F(FrameworkManager, QuitEndsTheLoopsSavesJoinsAndClosesLast) {
    runtime.LoadScene(0);
    Frames(3);
    runtime.Quit();
    EXPECT_FALSE(MyFrameworksManager::active.load());
    EXPECT_EQ(trace, "_AspectK,creature,prefs,close,");
    EXPECT_EQ(threadsAtClose, 0);
}

namespace {

/// One runtime with its manager, run for `seconds` of its own clock; the framework's counter
/// before and after.
std::pair<std::uint32_t, std::uint32_t> RunAManager(engine::ManualClock& clock, double seconds) {
    engine::Runtime runtime{clock};
    // Must agree with the 60 in the loop below: 2.0 seconds become 120 frames.
    runtime.Time().SetFrameCap(60.0);
    runtime.GetWorld().CreateObject("Framework").AddComponent<MyFrameworksManager>();
    // One frame goes by before the first reading, which keeps the manager's start out of the
    // measured span.
    runtime.RunFrame();
    const std::uint32_t before = MyTime::MillisecondsNow();
    for (int frame = 0; frame < int(seconds * 60); ++frame) runtime.RunFrame();
    const std::uint32_t after = MyTime::MillisecondsNow();
    runtime.Quit();
    return {before, after};
}

}  // namespace

TEST(FrameworkClock, EachRuntimeInTurnDrivesTheFrameworkClockAndATestsOwnSourceStays) {
    platform::SetDataFolder(std::filesystem::temp_directory_path() / ("vantrel-clock-" + std::to_string(::getpid())));
    MyFramework::MyScreen::SetSource([] { return MyFramework::MyScreen::Reading{1280, 720, {0, 0, 1280, 720}}; });
    engine::ManualClock first;
    engine::ManualClock second;  // outlives the first runtime, so a stale source reads a clock that stands still
    const auto [firstBefore, firstAfter] = RunAManager(first, 2.0);
    EXPECT_NEAR(double(firstAfter - firstBefore), 2000.0, 20.0);

    // The clock is 100 s ahead when its runtime starts. Only the difference of two readings is
    // compared, so this lead must not appear in the 3,000 ms.
    second.AdvanceSeconds(100.0);
    const auto [secondBefore, secondAfter] = RunAManager(second, 3.0);
    EXPECT_NEAR(double(secondAfter - secondBefore), 3000.0, 20.0);

    auto own = std::make_shared<MyFramework::ManualTimeSource>();
    MyTime::SetSource(own);
    engine::ManualClock third;
    RunAManager(third, 1.0);
    // Compares the pointers: a source set by the caller must survive both the start and the quit
    // of a runtime.
    EXPECT_EQ(MyTime::Source(), own);
    std::filesystem::remove_all(std::filesystem::temp_directory_path() / ("vantrel-clock-" + std::to_string(::getpid())));
}
