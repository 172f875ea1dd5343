/*
 * Tests delayed actions on game time. Starting one creates a scene object named Timer, which runs
 * the action after its delay, then polls the action's test once a second until it answers false,
 * and finally removes itself.
 */
#include "framework/core/timer_pool.h"

#include "support/runtime_fixture.h"

#include <gtest/gtest.h>

using MyFramework::TimerPool;

namespace {
class Timer : public engine_test::RuntimeFixture {
protected:
    /// Runs frames until game time reaches `seconds`.
    void RunUntil(double seconds) {
        while (runtime.Time().Time() < seconds - 1e-9) Frames(1);
    }
};
}  // namespace

TEST_F(Timer, AnActionRunsAfterItsDelayAndItsTestIsPolledUntilItAnswersFalse) {
    Frames(1);
    std::vector<double> actionAt;
    std::vector<double> askedAt;
    int answers = 0;
    TimerPool::Start([&] { actionAt.push_back(runtime.Time().Time()); },
                     [&] {
                         askedAt.push_back(runtime.Time().Time());
                         return ++answers <= 2;  // true twice, then false
                     },
                     2.0f);
    ASSERT_TRUE(world().Find("Timer"));
    // The test is asked at 2, 3 and 4 s and answers false at 4. The object stays about one second
    // more, so it exists at 4.95 and is gone by 5.1.
    RunUntil(4.95);
    EXPECT_TRUE(world().Find("Timer"));
    RunUntil(5.1);
    EXPECT_FALSE(world().Find("Timer"));
    EXPECT_FALSE(TimerPool::timerPool);
    ASSERT_EQ(actionAt.size(), 1u);
    EXPECT_NEAR(actionAt[0], 2.0, 0.02);
    ASSERT_EQ(askedAt.size(), 3u);
    for (std::size_t i = 0; i < askedAt.size(); ++i) EXPECT_NEAR(askedAt[i], 2.0 + static_cast<double>(i), 0.02);
}

TEST_F(Timer, StartingWhileAPoolRunsExtendsItsChain) {
    Frames(1);
    std::string order;
    TimerPool::Start([&] { order += 'a'; }, [] { return false; }, 1.0f);
    TimerPool::Start([&] { order += 'b'; }, [] { return false; }, 100.0f);  // keeps the first delay
    // Far short of the 100 s given to the second action, so its run by now shows that it followed
    // the first in the chain.
    RunUntil(3.1);
    EXPECT_EQ(order, "ab");
    EXPECT_FALSE(world().Find("Timer"));
}
