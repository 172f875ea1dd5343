/*
 * Checks that RunGuarded keeps exceptions from escaping and reports them. Each caught exception is
 * written to the log sink and passed to the hook, and the return value tells the caller whether
 * the function ran through. The fixture collects log lines in a vector, while
 * ExpectCaughtExceptions collects what the hook received. Sink and hook are global, so TearDown
 * puts both back.
 */
#include "engine/core/caught_exceptions.h"
#include "engine/core/empty_ref_error.h"

#include "platform/log/log_sink.h"
#include "support/caught_exceptions.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace {

class CaughtExceptions : public ::testing::Test {
protected:
    void SetUp() override {
        platform::SetLogSink([this](platform::LogLevel level, std::string_view module, std::string_view message) {
            EXPECT_EQ(level, platform::LogLevel::Error);
            logged.push_back(std::string(module) + ": " + std::string(message));
        });
    }
    void TearDown() override {
        // The sink captures this, so it must be gone before the fixture is destroyed.
        platform::SetLogSink({});
        // The second test replaces the hook and leaves it empty; this installs the usual check
        // again for later tests.
        test_support::InstallCaughtExceptionCheck();
    }

    std::vector<std::string> logged;
};

}  // namespace

TEST_F(CaughtExceptions, RunGuardedReportsWhatEscapesAsOneLineAndTheHookAndSaysItThrew) {
    test_support::ExpectCaughtExceptions expect;
    int ran = 0;
    EXPECT_TRUE(engine::RunGuarded("OnFrame", [&] { ++ran; }));
    EXPECT_FALSE(engine::RunGuarded("OnStart", [] { throw engine::EmptyRefError("Collider2D"); }));
    // An int has no what(), so a fixed text stands in for the message.
    EXPECT_FALSE(engine::RunGuarded("task", [] { throw 42; }));
    EXPECT_EQ(ran, 1);
    EXPECT_EQ(logged, (std::vector<std::string>{"engine: exception in OnStart: use of an empty reference to Collider2D",
                                                "engine: exception in task: an exception that is not a std::exception"}));
    EXPECT_EQ(expect.Messages(), (std::vector<std::string>{"OnStart: use of an empty reference to Collider2D",
                                                           "task: an exception that is not a std::exception"}));
}

TEST_F(CaughtExceptions, AThrowingHookStaysInsideTheNetAndAnEmptyHookOnlyLogs) {
    // This hook throws while an exception is being reported. RunGuarded must still return false,
    // and "hook broke" does not appear in the log.
    engine::SetCaughtExceptionHook([](std::string_view, std::string_view) { throw std::runtime_error("hook broke"); });
    EXPECT_FALSE(engine::RunGuarded("OnLateFrame", [] { throw std::runtime_error("first"); }));
    engine::SetCaughtExceptionHook({});
    EXPECT_FALSE(engine::RunGuarded("OnLateFrame", [] { throw std::runtime_error("second"); }));
    EXPECT_EQ(logged,
              (std::vector<std::string>{"engine: exception in OnLateFrame: first", "engine: exception in OnLateFrame: second"}));
}
