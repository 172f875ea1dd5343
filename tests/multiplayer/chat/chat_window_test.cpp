/*
 * Adds rows to the chat window, toggles mutes and reads the rows back. A mute goes by the sender's
 * byte id and changes rows already present as well as those added later. Neighbouring rows of a
 * muted sender share one visible row.
 */
#include "multiplayer/chat/chat_window.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

const std::vector<std::uint8_t> kKit = {'k'};
const std::vector<std::uint8_t> kEel = {'e'};
constexpr std::array<float, 4> kWhite{1, 1, 1, 1};

TEST(ChatWindow, AMutedSendersRunCollapsesIntoOneStarredRowAndUnmutingRestoresIt) {
    Chat chat;
    chat.Add("Kit", "one", kWhite, kKit);
    chat.Add("Kit", "two", kWhite, kKit);
    chat.Add("Kit", "three", kWhite, kKit);
    chat.Add("Eel", "between", kWhite, kEel);
    chat.Add("Kit", "four", kWhite, kKit);
    chat.ClickToMute(kKit);
    const auto& rows = chat.Rows();
    struct Expect {
        bool shown, icon;
        const char* text;
    };
    // Eel's row breaks Kit's run, so the parts before and after it collapse separately: rows 0 and
    // 4 stay visible, while 1 and 2 are hidden together with their icons.
    const Expect muted[] = {{true, true, "     Kit : ***"},
                            {false, false, "     Kit : ***"},
                            {false, false, "     Kit : ***"},
                            {true, true, "     Eel : between"},
                            {true, true, "     Kit : ***"}};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(rows[i].shown, muted[i].shown) << i;
        EXPECT_EQ(rows[i].icon, muted[i].icon) << i;
        EXPECT_EQ(rows[i].text, muted[i].text) << i;
    }
    // A new row of a muted sender after its own collapses at once.
    EXPECT_FALSE(chat.Add("Kit", "five", kWhite, kKit).shown);
    // The second click undoes the mute. Since the old texts return, a muted row has to keep its
    // original message beside the starred text.
    chat.ClickToMute(kKit);
    for (const auto& row : chat.Rows()) EXPECT_TRUE(row.shown) << row.message;
    EXPECT_EQ(chat.Rows()[1].text, "     Kit : two");
}

TEST(ChatWindow, SystemRowsHaveNoIconCannotBeMutedAndTheWindowKeepsFiftyRows) {
    Chat chat;
    const auto& system = chat.Add("", "server line", kWhite, {});
    EXPECT_FALSE(system.icon);
    EXPECT_EQ(system.text, "server line");
    chat.ClickToMute({});
    EXPECT_FALSE(chat.IsMute({}));
    // With the system row this makes 52 rows, so "server line" and "0" drop out and "1" to "50"
    // remain.
    for (int i = 0; i < 51; ++i) chat.Add("Kit", std::to_string(i), kWhite, kKit);
    EXPECT_EQ(chat.Rows().size(), Chat::kMaxRows);
    EXPECT_EQ(chat.Rows().front().message, "1") << "the 51st row pushed out the oldest";
}

TEST(ChatWindow, OnlyABareCodeWordOpensTheCodePanel) {
    EXPECT_TRUE(Chat::IsCodeWord("-code"));
    EXPECT_TRUE(Chat::IsCodeWord("-moderator"));
    EXPECT_FALSE(Chat::IsCodeWord("-code 12345"));
    EXPECT_FALSE(Chat::IsCodeWord("hello"));
}

}  // namespace
}  // namespace vantrel::multiplayer
