/*
 * Tests the framework clock on a source that moves only when told to. Update publishes the frame
 * count, elapsed milliseconds, frame length and game time, while a worker thread keeps a separate
 * realtime counter. Each test therefore sets its source, runs Init, and stops the worker at the
 * end.
 */
#include "framework/core/my_time.h"

#include "framework/core/my_frameworks_manager.h"

#include <gtest/gtest.h>

using namespace std::chrono_literals;
using MyFramework::MyTime;

namespace {

class MyTimeTest : public testing::Test {
protected:
    void SetUp() override {
        // The source goes in before Init, so that the counters start from this clock and read 0.
        MyTime::SetSource(clock);
        MyTime::Init();
    }
    void TearDown() override {
        // Clearing the flag comes first: the worker loops until then, and the join would otherwise
        // wait for ever.
        MyFramework::MyFrameworksManager::ClearActive();
        MyFramework::MyFrameworksManager::JoinThreads();
    }
    std::shared_ptr<MyFramework::ManualTimeSource> clock = std::make_shared<MyFramework::ManualTimeSource>();
};

}  // namespace

TEST_F(MyTimeTest, InitStartsAtFrameZeroAndEachUpdateCountsOne) {
    EXPECT_EQ(MyTime::frame.load(), 0u);
    EXPECT_EQ(MyTime::milliseconds.load(), 0u);
    clock->Advance(250ms, 0.0f);
    MyTime::Update();
    EXPECT_EQ(MyTime::frame.load(), 1u);
    EXPECT_EQ(MyTime::milliseconds.load(), 250u);
    // Wall-clock frame length whatever the time scale; game time stood still at scale 0.
    EXPECT_FLOAT_EQ(MyTime::deltaTime.load(), 0.25f);
    EXPECT_FLOAT_EQ(MyTime::time.load(), 0.0f);
}

TEST_F(MyTimeTest, SettingTheDeviceClockBackMovesOnlyNow) {
    clock->Advance(5s);
    MyTime::Update();
    const auto before = MyTime::GetNow();
    // Moves the wall clock alone. The elapsed count still runs on from 5,000 to 5,016 ms, and the
    // frame length stays 16 ms instead of going negative.
    clock->ShiftWallClock(-std::chrono::hours(2));
    clock->Advance(16ms);
    MyTime::Update();
    EXPECT_LT(MyTime::GetNow(), before);
    EXPECT_EQ(MyTime::milliseconds.load(), 5016u);
    EXPECT_FLOAT_EQ(MyTime::deltaTime.load(), 0.016f);
}

TEST_F(MyTimeTest, TenMinutesOfPlayOnTheInjectedClock) {
    constexpr int kFrames = 10 * 60 * 60;  // ten minutes at 60 frames a second
    std::uint32_t previous = 0;
    for (int i = 0; i < kFrames; ++i) {
        // 36,000 steps of 16,666,667 ns make 600,000.012 ms, which reads as 600,000. Adding up
        // whole milliseconds per frame would give only 576,000.
        clock->Advance(std::chrono::nanoseconds(16'666'667));
        MyTime::Update();
        ASSERT_GE(MyTime::milliseconds.load(), previous);
        previous = MyTime::milliseconds.load();
    }
    EXPECT_EQ(MyTime::frame.load(), static_cast<std::uint32_t>(kFrames));
    EXPECT_EQ(MyTime::milliseconds.load(), 600'000u);
    EXPECT_NEAR(MyTime::time.load(), 600.0f, 0.01f);
}

TEST_F(MyTimeTest, TheWorkerCounterFollowsTheClockAndStopsAtQuit) {
    clock->Advance(1234ms);
    while (MyTime::realtimeMilliseconds.load() != 1234u) std::this_thread::yield();
    MyFramework::MyFrameworksManager::ClearActive();
    MyFramework::MyFrameworksManager::JoinThreads();
    EXPECT_EQ(MyFramework::MyFrameworksManager::RunningThreads(), 0);
    // With the worker joined nobody writes the counter, so this second must not show.
    clock->Advance(1s);
    EXPECT_EQ(MyTime::realtimeMilliseconds.load(), 1234u);
}
