/*
 * Steps a PlayerCountLog by hand against a scratch folder and checks the outcome three ways: the
 * value Step returns, the text left on disk and the counts passed to the record callback.
 */
#include "server/rooms/player_count_log.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "support/child_process.h"

namespace vantrel::server {
namespace {

std::string ReadAll(const std::filesystem::path& folder) {
    std::string text;
    // Directory order is unspecified, so with several files the joined text has no fixed order;
    // the test only counts lines and searches for substrings.
    for (const auto& entry : std::filesystem::directory_iterator(folder / "NumberOfPlayers")) {
        std::ifstream in(entry.path());
        std::stringstream all;
        all << in.rdbuf();
        text += all.str();
    }
    return text;
}

int Lines(const std::string& text) { return static_cast<int>(std::count(text.begin(), text.end(), '\n')); }

TEST(PlayerCountLog, ALineIsAddedOnlyWhenACountChanges) {
    test_support::ScratchDir data;
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& log = runtime.GetWorld().CreateObject("Lobby").AddComponent<PlayerCountLog>();
    PlayerCountLog::Counts counts{3, 2, 7};
    std::vector<PlayerCountLog::Counts> recorded;
    // The source captures counts by reference, so the change to players below is what the third
    // Step reads.
    log.Configure(
        data.Path(), [&counts] { return counts; }, nullptr);
    log.SetRecord([&recorded](const PlayerCountLog::Counts& c) { recorded.push_back(c); });

    EXPECT_TRUE(log.Step());
    EXPECT_FALSE(log.Step()) << "nothing changed";
    counts.players = 8;
    EXPECT_TRUE(log.Step());

    const std::string text = ReadAll(data.Path());
    // One On line plus one line for each of the two Steps that returned true.
    EXPECT_EQ(Lines(text), 3) << text;
    EXPECT_NE(text.find("\tOn\n"), std::string::npos);
    EXPECT_NE(text.find("\tin lobby 3\trooms 2\tplayers 7\n"), std::string::npos);
    EXPECT_NE(text.find("\tin lobby 3\trooms 2\tplayers 8\n"), std::string::npos);
    EXPECT_EQ(recorded.size(), 2u);
}

}  // namespace
}  // namespace vantrel::server
