// A process killed at a random moment while it stores documents must leave every document
// readable, holding either its old or its new content, and never behind what was stored before.

#include "storage/prefs/player_prefs.h"
#include "storage/scratch_store.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

using namespace MyFramework;

namespace {

/// One value holding a counter and a payload that only that counter produces, so a stored text
/// that mixed two generations would show at once. (It is one value because the writer threads
/// may store a document between two separate value writes, which is a whole state too.)
std::string StateFor(int counter) {
    std::string text = std::to_string(counter) + "|";
    for (int i = 0; i < 40; ++i) text += std::to_string(counter * 7919 + i) + ";";
    return text;
}

int CounterOf(const std::string& state) { return state.empty() ? 0 : std::stoi(state.substr(0, state.find('|'))); }

/// `loaded` is the write end of a pipe: one byte on it tells the parent that the store is open,
/// so that the kill lands while documents are stored, however long opening took.
[[noreturn]] void WriteUntilKilled(const std::filesystem::path& folder, int loaded) {
    MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
    MyPlayerPrefs::Load();
    const char byte = 1;
    if (write(loaded, &byte, 1) != 1) _exit(1);
    int counter = CounterOf(MyPlayerPrefs::GetStringFromFile(1, "state", "string").value_or(""));
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (std::chrono::steady_clock::now() < deadline) {
        ++counter;
        for (int document = 0; document < MyPlayerPrefs::kDocumentCount; ++document) {
            MyPlayerPrefs::SetStringFromFile(document, "state", StateFor(counter), "string");
            MyPlayerPrefs::Document(document).SaveAction();  // the writer threads store beside it
        }
    }
    _exit(0);
}

int KillCount() {
    const char* requested = std::getenv("VANTREL_KILL_COUNT");
    return requested ? std::atoi(requested) : 20;
}

}  // namespace

TEST(DocumentStoreKill, EveryDocumentReadsWholeAfterRepeatedKills) {
    const auto folder = storage_test::ScratchFolder("kill");
    std::mt19937 random(12345);
    std::uniform_int_distribution<int> pause(2, 40);
    std::array<int, MyPlayerPrefs::kDocumentCount> seen{};
    const int kills = KillCount();
    for (int kill = 0; kill < kills; ++kill) {
        int loaded[2];
        ASSERT_EQ(pipe(loaded), 0);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(loaded[0]);
            WriteUntilKilled(folder, loaded[1]);
        }
        close(loaded[1]);
        char byte = 0;
        ASSERT_EQ(read(loaded[0], &byte, 1), 1) << "the writing process ended before its store was open";
        close(loaded[0]);
        std::this_thread::sleep_for(std::chrono::milliseconds(pause(random)));
        ::kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);

        MyPlayerPrefs::Configure(storage_test::FastSettings(folder));
        MyPlayerPrefs::Load();
        for (int document = 0; document < MyPlayerPrefs::kDocumentCount; ++document) {
            const std::string state = MyPlayerPrefs::GetStringFromFile(document, "state", "string").value_or("");
            const int counter = CounterOf(state);
            EXPECT_GE(counter, seen[static_cast<std::size_t>(document)]) << "document " << document << " went back";
            if (counter > 0) {
                EXPECT_EQ(state, StateFor(counter)) << "document " << document << " after kill " << kill;
            }
            seen[static_cast<std::size_t>(document)] = counter;
        }
        MyPlayerPrefs::Close();
        for (const auto& entry : std::filesystem::directory_iterator(folder)) {
            EXPECT_EQ(entry.path().string().find("unreadable"), std::string::npos) << entry.path();
        }
    }
    EXPECT_GT(seen[1], 0) << "the writer never got to store anything";
    std::filesystem::remove_all(folder);
}
