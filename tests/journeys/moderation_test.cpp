// A moderator in the lobby, played with the mouse against a real server on loopback: the player
// is marked a moderator by the server's own command, taps a player's chat row to open the console
// of that player, names the player privately, and opens the ban list. The console and the list in
// every language, German also at 1024x768 and 2340x1080, every text fitting and found.
#include <chrono>
#include <thread>

#include "content/scenes/game_layers.h"
#include "content/scenes/moderator_console.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "framework/text/byte_converter.h"
#include "framework/text/xml_io.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/chat/network_chat.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "player.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"
#include "ui/services/background_music.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using MyFramework::Scene;
using vantrel::content::ModeratorConsole;
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkChat;
using vantrel::multiplayer::NetworkGameController;

constexpr const char* kLanguages[] = {"en", "ru", "uk", "de", "es", "fr", "pt", "ko", "zh"};

std::string Tag(ScreenSize size) { return std::to_string(size.width) + "x" + std::to_string(size.height); }

class ModerationJourney : public testing::Test {
protected:
    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::Multiplayer), vantrel::content::BuildMultiplayerScene);
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
        vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
        creature.statistic.level[0] = 5;
        vantrel::SavesManager::SaveCreatue(creature, 1);
        port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        server = std::make_unique<test_support::ChildProcess>(
            Server(), std::vector<std::string>{"--data-dir", data.Path(), "--port", std::to_string(port), "--role", "lobby",
                                               "--room-ports", "31200-31209"});
        const auto line = server->ReadLine(10s);
        ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));
        player.Start(int(Scene::Multiplayer));
        player.DrawEveryFrame(true);
    }
    void TearDown() override {
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
        NetworkGameController::lobbyAddress.clear();
        NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
    }
    static std::string Server() { return test_support::BuildDir() + "/vantrel-server"; }

    bool Shown(std::string_view name) {
        engine::Object* object = player.Find(name);
        return object && object->ActiveInHierarchy();
    }
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            player.Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }
    /// The lobby reached, its first message (the server's view of the totals) tapped away.
    void ReachLobby() {
        ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
        player.Seconds(1.0);
        for (int i = 0; i < 5 && MyFramework::ScreenMessage::obj; ++i) {
            player.Tap("ScreenMessage/Box/Button1");
            player.Seconds(0.8);
        }
    }
    /// Every text shown under `root` fits its rectangle and is a found text of the table.
    void ExpectTextsFit(std::string_view root) {
        engine::Object* top = player.Find(root);
        ASSERT_NE(top, nullptr) << root;
        for (const auto& text : top->GetComponentsInChildren<engine::ui::Text>()) {
            if (text->GetText().empty() || !text->GetObject().ActiveInHierarchy()) continue;
            const auto area = text->GetObject().GetComponent<engine::ui::RectTransform>()->Rect();
            const std::string where = text->GetObject().Path() + " \"" + text->GetText() + "\"";
            if (text->wrap) {
                EXPECT_LE(text->PreferredHeight(area.size.x), area.size.y + 0.5f) << where;
            } else {
                EXPECT_LE(text->PreferredWidth(), area.size.x + 0.5f) << where;
            }
            EXPECT_EQ(text->MissingGlyphs(), 0) << where;
            EXPECT_EQ(text->GetText().find(MyFramework::XmlIO::kNotFoundSuffix), std::string::npos) << where;
        }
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

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
    test_support::ScratchDir data;
    std::unique_ptr<test_support::ChildProcess> server;
    std::uint16_t port = 0;
};

TEST_F(ModerationJourney, AModeratorOpensAPlayersConsoleFromTheChatNamesThePlayerAndSeesTheBanList) {
    ReachLobby();
    EXPECT_FALSE(Shown("BanListButton")) << "no moderator yet: no ban list";
    // The administrator marks the player, whose id the game knows now.
    const std::string id = MyFramework::MyBitConverter::BytesToString(MyFramework::UserID::GetUserId());
    test_support::ChildProcess mark(Server(), {"--data-dir", data.Path(), "--mark", "moderator:" + id});
    const auto said = mark.ReadLine(10s);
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
    test_support::ChildProcess mark(Server(), {"--data-dir", data.Path(), "--mark", "moderator:" + id});
    ASSERT_TRUE(mark.ReadLine(10s));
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
