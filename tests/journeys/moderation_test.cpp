// A moderator in the lobby, played with the mouse against a real server on loopback: the player
// is marked a moderator by the server's own command, taps a player's chat row to open the console
// of that player, names the player privately, and opens the ban list. The console and the list in
// every language, German also at 1024x768 and 2340x1080, every text fitting and found.
#include <chrono>

#include "content/scenes/moderator_console.h"
#include "framework/text/byte_converter.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "server_journey.h"
#include "storage/prefs/user_id.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using MyFramework::Scene;
using vantrel::content::ModeratorConsole;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkChat;

class ModerationJourney : public ServerJourney {
protected:
    void SetUp() override {
        ReadyScene();
        vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
        creature.statistic.level[0] = 5;
        vantrel::SavesManager::SaveCreatue(creature, 1);
        StartServerAndScene("lobby", "31200-31209");
    }

    /// The lobby reached, its first message (the server's view of the totals) tapped away.
    void ReachLobby() {
        ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
        player.Seconds(1.0);
        DismissMessages();
    }
    /// Opens the console of the player's own row of the lobby chat, saying a line first when the
    /// chat has none (the lobby's history brings it back to every later visit: the chat's spam
    /// windows allow six lines a minute).
    void OpenConsoleFromTheChat(const std::string& line) {
        if (player.VisibleCount("ChatRow") == 0) {
            ASSERT_TRUE(player.Tap("LobbyPanels/LobbyChat/ChatInput"));
            player.Type(line);
            ASSERT_TRUE(player.Tap("LobbyPanels/LobbyChat/ChatSend"));
            ASSERT_TRUE(Until([&] {
                return NetworkChat::networkChat && !NetworkChat::networkChat->lines.empty() &&
                       NetworkChat::networkChat->lines.back().text == line;
            }));
        }
        player.Seconds(0.3);
        ASSERT_TRUE(player.Tap("LobbyPanels/LobbyChat/ChatRows/Viewport/Content/ChatRow"));
        ASSERT_TRUE(Until([&] { return Shown("Canvas/ModeratorConsole"); })) << "the lobby's answer opens the console";
        player.Seconds(0.3);
    }
};

TEST_F(ModerationJourney, AModeratorOpensAPlayersConsoleFromTheChatNamesThePlayerAndSeesTheBanList) {
    ReachLobby();
    EXPECT_FALSE(Shown("BanListButton")) << "no moderator yet: no ban list";
    // The administrator marks the player, whose id the game knows now.
    const std::string id = MyFramework::MyBitConverter::BytesToString(MyFramework::UserID::GetUserId());
    test_support::ChildProcess mark(Server(), {"--data-dir", serverData.Path(), "--mark", "moderator:" + id});
    const auto said = mark.ReadLine(60s);
    ASSERT_TRUE(said && said->find("is now moderator") != std::string::npos) << (said ? *said : "no line");
    MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
    ReachLobby();
    ASSERT_TRUE(Until([&] { return LobbyManager::moderatorOnLocal; })) << "the server's record says moderator";

    OpenConsoleFromTheChat("reef patrol");
    EXPECT_EQ(player.Text("ModeratorConsole/ConsoleId"), id);
    EXPECT_TRUE(player.VisiblePoint("ModeratorConsole/BanRow/BanDays"));
    player.Screenshot("journey-moderation-console-1280x720");
    // A private name, typed and kept with Return, is on the device after the console closes.
    ASSERT_TRUE(player.Tap("ModeratorConsole/NameRow/ConsoleName"));
    player.Key(SDLK_LCTRL, true);
    player.PressKey(SDLK_a);
    player.Key(SDLK_LCTRL, false);
    player.Type("Night shift");
    player.PressKey(SDLK_RETURN);
    ASSERT_TRUE(player.Tap("ModeratorConsole/ConsoleClose"));
    player.Seconds(0.3);
    EXPECT_FALSE(Shown("Canvas/ModeratorConsole"));
    EXPECT_EQ(ModeratorConsole::StoredName(MyFramework::UserID::GetUserId()), "Night shift");

    ASSERT_TRUE(player.Tap("BanListButton"));
    ASSERT_TRUE(Until([&] { return Shown("Canvas/BanList"); })) << "the lobby's answer opens the ban list";
    player.Seconds(0.3);
    EXPECT_EQ(player.VisibleCount("Banned"), 0) << "nobody is banned";
    player.Screenshot("journey-moderation-ban-list-1280x720");
    ASSERT_TRUE(player.Tap("BanListClose"));
}

TEST_F(ModerationJourney, TheConsoleAndTheBanListInEveryLanguageAndAtEveryScreenSize) {
    ReachLobby();
    const std::string id = MyFramework::MyBitConverter::BytesToString(MyFramework::UserID::GetUserId());
    test_support::ChildProcess mark(Server(), {"--data-dir", serverData.Path(), "--mark", "moderator:" + id});
    ASSERT_TRUE(mark.ReadLine(60s));
    auto shoot = [&](const std::string& tag) {
        OpenConsoleFromTheChat("a line of the reef");
        ExpectTextsFit("Canvas/ModeratorConsole");
        for (const char* name : {"ModeratorConsole/BanRow/BanDays", "ModeratorConsole/MuteRow/MuteDays",
                                 "ModeratorConsole/NameRow/ConsoleName", "ModeratorConsole/ConsoleClose"})
            EXPECT_TRUE(player.VisiblePoint(name)) << tag << " " << name;
        player.Screenshot("journey-moderation-console-" + tag);
        ASSERT_TRUE(player.Tap("ModeratorConsole/ConsoleClose"));
        player.Seconds(0.3);
        ASSERT_TRUE(player.Tap("BanListButton"));
        ASSERT_TRUE(Until([&] { return Shown("Canvas/BanList"); }));
        player.Seconds(0.3);
        ExpectTextsFit("Canvas/BanList");
        EXPECT_TRUE(player.VisiblePoint("BanListClose")) << tag;
        player.Screenshot("journey-moderation-ban-list-" + tag);
        ASSERT_TRUE(player.Tap("BanListClose"));
        player.Seconds(0.3);
    };
    auto enter = [&] {
        MyFramework::Scenes::LoadSceneAsync(Scene::Multiplayer, false);
        ReachLobby();
        ASSERT_TRUE(Until([&] { return LobbyManager::moderatorOnLocal; }));
    };
    for (const char* language : kLanguages) {
        SCOPED_TRACE(language);
        player.SetLanguage(language);
        enter();
        shoot(std::string(language) + "-1280x720");
    }
    player.SetLanguage("de");
    for (ScreenSize size : {ScreenSize{1024, 768}, ScreenSize{2340, 1080}}) {
        player.Resize(size);
        enter();
        shoot("de-" + Tag(size));
    }
}

}  // namespace
}  // namespace journeys
