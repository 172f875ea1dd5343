#include "platform/log/log_sink.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace {

struct Line {
    platform::LogLevel level;
    std::string module;
    std::string message;
};

class LogSink : public ::testing::Test {
protected:
    void TearDown() override { platform::SetLogSink({}); }
};

}  // namespace

TEST_F(LogSink, AnInstalledSinkGetsEachLineAndAnEmptyOneRestoresStderr) {
    std::vector<Line> lines;
    platform::SetLogSink([&](platform::LogLevel level, std::string_view module, std::string_view message) {
        lines.push_back({level, std::string(module), std::string(message)});
    });
    testing::internal::CaptureStderr();
    platform::LogInfo("files", "opened");
    platform::LogWarning("net", "slow");
    platform::LogError("picture", "bad header");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].level, platform::LogLevel::Info);
    EXPECT_EQ(lines[1].level, platform::LogLevel::Warning);
    EXPECT_EQ(lines[2].level, platform::LogLevel::Error);
    EXPECT_EQ(lines[2].module, "picture");
    EXPECT_EQ(lines[2].message, "bad header");

    platform::SetLogSink({});
    testing::internal::CaptureStderr();
    platform::LogError("picture", "bad header");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[error] picture: bad header\n");
    EXPECT_EQ(lines.size(), 3u);
}

TEST_F(LogSink, ALineLoggedFromInsideTheSinkOrAThrowingSinkGoesToStderr) {
    int calls = 0;
    platform::SetLogSink([&](platform::LogLevel, std::string_view module, std::string_view) {
        ++calls;
        if (module == "nested") platform::LogWarning("inner", "from the sink");
        if (module == "throwing") throw std::runtime_error("sink broke");
    });
    testing::internal::CaptureStderr();
    platform::LogInfo("nested", "outer");
    platform::LogInfo("throwing", "lost?");
    platform::LogInfo("plain", "after");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[warning] inner: from the sink\n[info] throwing: lost?\n");
    EXPECT_EQ(calls, 3) << "the sink stays installed after a nested call and after a throw";
}

TEST_F(LogSink, LinesFromManyThreadsAllArriveWhileTheSinkIsReplaced) {
    std::atomic<int> first{0}, second{0};
    auto counting = [](std::atomic<int>& counter) {
        return [&counter](platform::LogLevel, std::string_view, std::string_view) { ++counter; };
    };
    platform::SetLogSink(counting(first));
    constexpr int kThreads = 4, kLines = 2000;
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([] {
            for (int i = 0; i < kLines; ++i) platform::LogInfo("worker", "line");
        });
    }
    for (int i = 0; i < 50; ++i) platform::SetLogSink(counting(i % 2 == 0 ? second : first));
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(first + second, kThreads * kLines);
}
