/*
 * Calls the chat component's network methods directly, with no session open, and inspects the
 * lines it stores. Who sees a line depends on static state, the local user id and the own team,
 * which the tests set and put back. The call table, the commands handled locally and the cap on
 * stored lines are checked as well.
 */
#include "multiplayer/chat/network_chat.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "framework/text/xml_io.h"
#include "multiplayer/lobby/lobby_manager.h"

namespace vantrel::multiplayer {
namespace {

TEST(NetworkChat, EveryCallWaitsAtMost600SecondsAndNoneReplacesAnother) {
    const auto& table = NetworkChat::Table();
    ASSERT_EQ(table.Size(), 5u + 10u);
    // Indexes 0 to 4 are the calls checked here; the other ten entries count towards the size
    // alone.
    for (std::uint8_t i = 0; i < 5; ++i) {
        EXPECT_EQ(table.At(i)->secondsToSkip, 600) << table.At(i)->name;
        EXPECT_FALSE(table.At(i)->newReplacesOld) << table.At(i)->name;
    }
    EXPECT_EQ(table.At(NetworkChat::kOnlyOneUser)->sendPermission, MyFramework::Network::SendPermission::ServerOnly);
    EXPECT_EQ(table.At(NetworkChat::kSendByUserId)->sendPermission, MyFramework::Network::SendPermission::ClientOnly);
}

TEST(NetworkChat, ALineForOneUserShowsOnlyToThatUserAndSystemLinesHaveNoSender) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& chat = runtime.GetWorld().CreateObject("Chat").AddComponent<NetworkChat>();
    LobbyManager::localUserId = {'m', 'e'};

    chat.OnlyOneUser("for someone else", {'h', 'e'});
    chat.OnlyOneUser("for me", {'m', 'e'});
    chat.SendToChatAdv("server line", {}, {0.2f, 0.4f, 0.6f});
    chat.SendWithNickname("Rybka", "hello", {'r', 'b'}, {1.0f, 0.0f});  // a short colour falls back to white
    // Cleared before the assertions, because a failing ASSERT leaves the test at once and the
    // static id would stay set for later tests.
    LobbyManager::localUserId.clear();

    ASSERT_EQ(chat.lines.size(), 3u);
    EXPECT_EQ(chat.lines[0].text, "for me");
    EXPECT_TRUE(chat.lines[0].nickName.empty());
    EXPECT_TRUE(chat.lines[1].userId.empty());
    // Three components are a full colour and get an alpha of 1.
    EXPECT_EQ(chat.lines[1].color, (std::array<float, 4>{0.2f, 0.4f, 0.6f, 1.0f}));
    EXPECT_EQ(chat.lines[2].nickName, "Rybka");
    EXPECT_EQ(chat.lines[2].color, (std::array<float, 4>{1, 1, 1, 1}));
    EXPECT_EQ(chat.lines[2].userId, (std::vector<std::uint8_t>{'r', 'b'}));
}

TEST(NetworkChat, TeamLinesReachTheTeamAndPlayersWithoutOne) {
    MyFramework::XmlIO::SetTablesDirectory(std::filesystem::path(VANTREL_BUILD_DIR) / "assets" / "tables");
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& chat = runtime.GetWorld().CreateObject("Chat").AddComponent<NetworkChat>();
    struct Case {
        std::int16_t own, sender;
        SendToChatType type;
        bool shown;
        const char* nick;
    };
    // Team -1 on either side lets a team line through; otherwise the teams must match, so own 2
    // with sender 1 shows nothing. A line to all ignores the teams, yet sender -2 still gets a
    // suffix.
    for (const Case c :
         {Case{-1, 1, SendToChatType::ToTeam, true, "Kit (<Команде>)"}, Case{2, 1, SendToChatType::ToTeam, false, ""},
          Case{1, 1, SendToChatType::ToTeam, true, "Kit (<Команде>)"},
          Case{2, -1, SendToChatType::ToTeam, true, "Kit (<Команде>)"}, Case{2, 1, SendToChatType::ToAll, true, "Kit"},
          Case{2, -2, SendToChatType::ToAll, true, "Kit (<Зрителям>)"}}) {
        // The cases share one component, so the previous case's line has to go before the size is
        // checked.
        chat.lines.clear();
        NetworkChat::ownTeam = c.own;
        // The first colour is the team's, the last the player's own. The player is white in these
        // cases, so the stored line takes the first.
        chat.SendToChatToClient("Kit", "hi", static_cast<std::uint8_t>(c.type), 0, {0.1f, 0.2f, 0.3f}, c.sender, {'k'},
                                {1.0f, 1.0f, 1.0f});
        ASSERT_EQ(chat.lines.size(), c.shown ? 1u : 0u) << c.own << " " << c.sender;
        if (!c.shown) continue;
        // A team line or a spectator's carries a suffix after the nickname.
        EXPECT_EQ(chat.lines[0].nickName == "Kit", std::string(c.nick) == "Kit") << chat.lines[0].nickName;
        EXPECT_EQ(chat.lines[0].color, (std::array<float, 4>{0.1f, 0.2f, 0.3f, 1.0f})) << "a white player takes the team colour";
    }
    NetworkChat::ownTeam = -1;
}

// True means the command was handled locally and its output put into the list; false leaves the
// text to be sent as a chat line.
TEST(NetworkChat, LocalCommandsAreTheModeratorsAndTheExactLogCode) {
    std::vector<std::string> shown;
    EXPECT_FALSE(NetworkChat::LocalCommand("-mem", false, shown)) << "a player who is no moderator sends it";
    EXPECT_FALSE(NetworkChat::LocalCommand("-id", false, shown));
    EXPECT_TRUE(NetworkChat::LocalCommand("-mem", true, shown));
    // Two entries in total also prove that the refused calls above added none.
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].rfind("systemMemorySize ", 0), 0u);
    EXPECT_FALSE(NetworkChat::LocalCommand("-log 123456", false, shown)) << "a wrong code is an ordinary line";
    // Even the right code is refused with a space after it, as the match is exact.
    EXPECT_FALSE(NetworkChat::LocalCommand("-log " + NetworkChat::LogAccessCode() + " ", false, shown));
    EXPECT_FALSE(NetworkChat::LocalCommand("-getPNGParty", true, shown));
}

TEST(NetworkChat, ASystemLineWithTooFewArgumentsStillShowsItsText) {
    engine::ManualClock clock;
    engine::Runtime runtime{clock};
    auto& chat = runtime.GetWorld().CreateObject("Chat").AddComponent<NetworkChat>();
    chat.SendToChatAdv("ChatMuted", {"Kit"}, {1, 1, 1});
    ASSERT_EQ(chat.lines.size(), 1u);
    EXPECT_FALSE(chat.lines[0].text.empty());
    // One line is stored already, so 61 are added in all and the oldest eleven go.
    for (int i = 0; i < 60; ++i) chat.SendToChatAdv("TeamWins", {std::to_string(i)}, {1, 1, 1});
    EXPECT_EQ(chat.lines.size(), NetworkChat::kMaxLines) << "a client keeps the newest 50 lines";
}

}  // namespace
}  // namespace vantrel::multiplayer
