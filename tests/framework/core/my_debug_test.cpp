/*
 * Checks the MyDebug log: which levels are written, what reaches the day's file and the console
 * text, and when the console view is made and trimmed. Log may be called from a worker and adds to
 * both the text and the file, while the view is made and repainted on the main thread. The level,
 * the text, the console factory and the platform sink are global, so tests set the level they
 * depend on, and those that install the sink remove it again.
 */
#include "framework/core/my_debug.h"

#include "framework/core/main_thread.h"
#include "framework/core/my_time.h"
#include "framework/core/preference_values.h"
#include "platform/files/data_folder.h"
#include "platform/files/file_io.h"
#include "platform/threads/named_thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

using MyFramework::MyDebug;
using Level = MyFramework::MyDebug::LogViewType;

namespace {

/// A console whose height is a fixed number of units a character, so trimming is easy to drive.
class FakeConsole : public MyDebug::ConsoleView {
public:
    // The counter is used only here and not kept, so the view may outlive it.
    explicit FakeConsole(int* made) { ++*made; }
    float PreferredHeight(std::string_view text) override { return unitsPerCharacter * static_cast<float>(text.size()); }
    float unitsPerCharacter = 10.0f;
    void Show(std::string_view text, float) override { shown = std::string(text); }
    void Hide() override {}
    std::string shown;
};

class MyDebugTest : public testing::Test {
protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() / ("vantrel-log-" + std::to_string(::getpid()));
        platform::SetDataFolder(folder);
        // Marks the test's thread as the main one, which the console tests rely on.
        MyFramework::MainThread::Record();
    }
    void TearDown() override { std::filesystem::remove_all(folder); }

    // Finds today's file by the same naming function the log offers. A file that cannot be read
    // gives an empty string, so a search for an expected line fails instead of crashing.
    std::string DayFile() {
        const auto path = folder / "Logs" / MyDebug::LogFileName(MyFramework::MyTime::GetNow());
        auto bytes = platform::ReadWholeFile(path, 1 << 20);
        return bytes ? std::string(bytes->begin(), bytes->end()) : "";
    }
    std::filesystem::path folder;
};

}  // namespace

TEST_F(MyDebugTest, TheLevelFiltersMessages) {
    struct Case {
        Level log;
        Level message;
        bool written;
    };
    // A message is written when its level is no higher than the log's, in the order Off, Mini,
    // Full: a log at Mini takes Mini and drops Full, and a log at Off takes neither.
    const Case cases[] = {
        {Level::Off, Level::Mini, false}, {Level::Off, Level::Full, false}, {Level::Mini, Level::Mini, true},
        {Level::Mini, Level::Full, false}, {Level::Full, Level::Mini, true}, {Level::Full, Level::Full, true},
    };
    for (const auto& c : cases) {
        MyDebug::log = c.log;
        EXPECT_EQ(MyDebug::Accepts(c.message), c.written);
    }
    MyDebug::log = Level::Mini;
    MyDebug::Log("cloud synced", Level::Mini);
    MyDebug::Log("detail", Level::Full);
    const std::string file = DayFile();
    EXPECT_NE(file.find(" > cloud synced\n"), std::string::npos);
    EXPECT_EQ(file.find("detail"), std::string::npos);
}

TEST_F(MyDebugTest, FileNameHasNoLeadingZeros) {
    std::tm march{};
    // The year counts from 1900 and the month from 0, so 2 is March. Noon keeps the date well away
    // from midnight.
    march.tm_year = 2024 - 1900;
    march.tm_mon = 2;
    march.tm_mday = 7;
    march.tm_hour = 12;
    const auto when = std::chrono::system_clock::from_time_t(std::mktime(&march));
    EXPECT_EQ(MyDebug::LogFileName(when), "Log (2024.3.7).txt");
}

TEST_F(MyDebugTest, AnExceptionGivesTwoLinesMessageFirst) {
    MyDebug::log = Level::Full;
    MyDebug::Log(std::runtime_error("disk on fire"));
    const std::string file = DayFile();
    const auto message = file.find("disk on fire");
    ASSERT_NE(message, std::string::npos);
    EXPECT_NE(file.find("\n", message), std::string::npos);
    // The folder is new for this test, so both line ends belong to this one exception.
    EXPECT_EQ(std::count(file.begin(), file.end(), '\n'), 2);
}

TEST_F(MyDebugTest, AFailingFileStillReachesTheConsoleAndAFailureLineDoesNotDeadlock) {
    MyDebug::InstallAsPlatformLogSink();
    MyDebug::log = Level::Full;
    // The failed write is reported through the sink, which leads back into MyDebug while Log is
    // still at work. A lock held across the append and taken again by that report would hang here.
    platform::FileFaults::FailWrite(1);
    MyDebug::Log("kept", Level::Full);  // the failed append reports itself through the sink
    const std::string text = MyDebug::AllText();
    EXPECT_NE(text.find("kept"), std::string::npos);
    EXPECT_NE(text.find("files: append"), std::string::npos);
    platform::SetLogSink({});
}

TEST_F(MyDebugTest, LinesFromSeveralThreadsEachArriveOnceAndWholeWhileTheMainThreadRepaints) {
    int made = 0;
    MyDebug::SetConsoleFactory([&made] {
        auto view = std::make_unique<FakeConsole>(&made);
        view->unitsPerCharacter = 0.0f;  // never trimmed: every line stays in the text
        return view;
    });
    MyDebug::InstallAsPlatformLogSink();
    MyDebug::log = Level::Full;
    MyDebug::Init();  // the console first: making it clears the text
    constexpr int kThreads = 4;
    constexpr int kLines = 50;
    std::vector<std::unique_ptr<platform::NamedThread>> workers;
    for (int t = 0; t < kThreads; ++t) {
        // Each worker alternates between the two ways in, so lines from the sink and direct lines
        // compete for the same text and file.
        workers.push_back(std::make_unique<platform::NamedThread>("logger" + std::to_string(t), [t] {
            for (int i = 0; i < kLines; ++i) {
                // Half through the lower layers' sink, half straight into the log.
                const std::string line = "line " + std::to_string(t) + "." + std::to_string(i) + ";";
                if (i % 2 == 0) platform::LogWarning("worker", line);
                else MyDebug::Log(line, Level::Full);
            }
        }));
        workers.back()->Start();
    }
    while (std::any_of(workers.begin(), workers.end(), [](const auto& w) { return !w->Finished(); })) MyDebug::Update();
    for (auto& worker : workers) worker->Join();
    // Picks up the lines logged after the loop's last repaint.
    MyDebug::Update();
    platform::SetLogSink({});

    const std::string text = MyDebug::AllText();
    const std::string file = DayFile();
    for (int t = 0; t < kThreads; ++t) {
        for (int i = 0; i < kLines; ++i) {
            const std::string line = "line " + std::to_string(t) + "." + std::to_string(i) + ";\n";
            for (const std::string* where : {&text, &file}) {
                const auto first = where->find(line);
                ASSERT_NE(first, std::string::npos) << line;
                // Searching again from one character further on finds a second copy if the line
                // was written twice.
                EXPECT_EQ(where->find(line, first + 1), std::string::npos) << line;
            }
        }
    }
    EXPECT_EQ(made, 1);
}

TEST_F(MyDebugTest, EngineErrorsAreLoggedAndWarningsAreNot) {
    MyDebug::log = Level::Full;
    // The warning is dropped although the log is at Full, so the kind of message decides here and
    // not the level.
    MyDebug::OnEngineMessage(MyDebug::EngineMessageKind::Warning, "slow frame", "");
    MyDebug::OnEngineMessage(MyDebug::EngineMessageKind::Error, "null texture", "at Draw");
    const std::string text = MyDebug::AllText();
    EXPECT_EQ(text.find("slow frame"), std::string::npos);
    // The stack goes on a line of its own after the message.
    EXPECT_NE(text.find("null texture\nat Draw\n"), std::string::npos);
}

TEST_F(MyDebugTest, TheConsoleIsMadeOnTheMainThreadAndTrimmingAlwaysEnds) {
    int made = 0;
    FakeConsole* console = nullptr;
    MyDebug::SetConsoleFactory([&] {
        auto view = std::make_unique<FakeConsole>(&made);
        // The view is handed over to MyDebug; this pointer only looks at it and is valid while
        // MyDebug keeps that view.
        console = view.get();
        return view;
    });
    MyDebug::log = Level::Full;
    // A worker's message can only ask for the console, so the factory has not run until the main
    // thread calls Update.
    platform::NamedThread worker("worker", [] { MyDebug::Log("from a worker", Level::Full); });
    worker.Start();
    worker.Join();
    EXPECT_EQ(made, 0);
    MyDebug::Update();  // the main thread's frame makes the console asked for
    EXPECT_EQ(made, 1);

    // 3,000 units is 300 characters here: a long line is trimmed until it fits.
    MyDebug::Log(std::string(2000, 'x'), Level::Full);
    MyDebug::Update();
    ASSERT_NE(console, nullptr);
    EXPECT_LE(console->shown.size(), 300u);
    EXPECT_GT(console->shown.size(), 0u);

    // With letters taller than the console, even a text of fewer than four characters (whose
    // quarter rounds to nothing) keeps losing characters and the repaint ends.
    console->unitsPerCharacter = 5000.0f;
    MyDebug::Update();
    // Two characters are 10,000 units tall here and 2 / 4 is 0, so each pass must drop at least
    // one character for the trimming to end, which leaves an empty text.
    MyDebug::Log("ab", Level::Full);
    MyDebug::Update();
    EXPECT_TRUE(console->shown.empty());
}

TEST_F(MyDebugTest, TheLevelIsStoredAsAPreferenceAndOddValuesReadAsOff) {
    // Keeps a single key in memory: other keys read as their default and writes to them are
    // ignored.
    struct Store : MyFramework::PreferenceValues {
        int GetInt(std::string_view key, int defaultValue) override { return key == "MyDebug.logType" ? value : defaultValue; }
        void SetInt(std::string_view key, int v) override {
            if (key == "MyDebug.logType") value = v;
        }
        void ForceSave(int document) override { saved = document; }
        int value = 0;
        // Starts at -1 so that the 0 checked below proves ForceSave was called.
        int saved = -1;
    };
    auto store = std::make_shared<Store>();
    MyFramework::PreferenceValues::Set(store);
    MyDebug::StoreLevel(Level::Mini);
    EXPECT_EQ(store->value, 1);
    EXPECT_EQ(store->saved, 0);
    // Set to Off first, so that Mini can only have come from the stored value.
    MyDebug::log = Level::Off;
    MyDebug::ReadStoredLevel();
    EXPECT_EQ(MyDebug::log.load(), Level::Mini);
    store->value = 7;
    MyDebug::ReadStoredLevel();
    EXPECT_EQ(MyDebug::log.load(), Level::Off);
}
