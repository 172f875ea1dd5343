// The way online played with the mouse: the main menu's online entry opens the multiplayer scene,
// which reaches the lobby of a real server on loopback, or shows the message of the code with
// which the session ended when no server is there.
#include <chrono>
#include <ctime>
#include <optional>
#include <thread>

#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/message_texts.h"
#include "multiplayer/connection/network_game_controller.h"
#include "player.h"
#include "server/store/server_store.h"
#include "storage/prefs/user_id.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"
#include "ui/menus/buttons_control.h"
#include "ui/menus/menu_bubble.h"
#include "ui/services/background_music.h"

namespace journeys {
namespace {

using namespace std::chrono_literals;
using MyFramework::Scene;
using vantrel::multiplayer::NetworkGameController;

class OnlineJourney : public testing::Test {
protected:
    void SetUp() override {
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(Scene::MainMenu), vantrel::content::BuildMainMenuScene);
        player.AddScene(int(Scene::Multiplayer), vantrel::content::BuildMultiplayerScene);
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
        vantrel::Creature creature = vantrel::Creature::GetSimpleCreature(1, true);
        vantrel::SavesManager::SaveCreatue(creature, 1);
        vantrel::SavesManager::SetPlanet0101(1);
        player.Start(int(Scene::MainMenu));
        player.DrawEveryFrame(true);
        player.Seconds(1.0);
    }
    void TearDown() override {
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
        NetworkGameController::lobbyAddress.clear();
        NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
        NetworkGameController::protocolVersion = MyFramework::Network::kNetVersion;
    }

    /// Starts a lobby server on a free port and names it the game's lobby.
    void StartServer() {
        const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        server.emplace(
            test_support::BuildDir() + "/vantrel-server",
            std::vector<std::string>{"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby"});
        const auto line = server->ReadLine(10s);
        ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));
    }
    /// The text of the message box on the screen, or "" without one.
    static std::string MessageText(int part = 0) {
        engine::Object* box = MyFramework::ScreenMessage::obj.TryGet();
        auto* message = box ? box->GetComponent<MyFramework::ScreenMessage>().TryGet() : nullptr;
        if (!message) return "";
        const auto& text = part == 0 ? message->text : part == 1 ? message->butt1 : message->butt2;
        return text ? text->GetText() : "";
    }
    /// Goes online, waits for the message that ends the session, judges it and goes back by its
    /// second button.
    void ExpectMessageAndBack(const std::string& expected, const std::string& screen, const std::string& firstButton) {
        GoOnline();
        ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::Multiplayer; }));
        ASSERT_TRUE(Until([] {
            return MyFramework::ScreenMessage::obj && NetworkGameController::networkGameController &&
                   !NetworkGameController::networkGameController->lobbyClient.Alive();
        }));
        player.Seconds(0.5);
        EXPECT_NE(MessageText().find(expected), std::string::npos) << MessageText();
        EXPECT_EQ(MessageText(1), firstButton);
        EXPECT_EQ(MessageText(2), MyFramework::message_texts::LookUp("Назад"));
        EXPECT_FALSE(Shown("LobbyTitle")) << "no lobby behind the message";
        player.Screenshot(screen);
        ASSERT_TRUE(player.Tap("Button2")) << "Назад";
        EXPECT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::MainMenu; }));
        player.Seconds(1.0);
    }

    test_support::ScratchDir serverData;
    std::optional<test_support::ChildProcess> server;

    bool TapBubble(std::string_view name) {
        engine::Object* bubble = player.Find(name);
        if (!bubble || !bubble->ActiveInHierarchy()) return false;
        const auto size = player.Size();
        const glm::vec2 at{
            engine::Camera::Main()->WorldToScreen(bubble->transform.Position(), {float(size.width), float(size.height)})};
        player.PointerMove(at, false);
        player.PointerDown(at, false);
        player.Frames(1);
        player.PointerUp(at, false);
        player.Frames(1);
        return true;
    }
    void Settle() {
        for (int i = 0; i < 600; ++i) {
            const auto* driver = vantrel::menus::ButtonsControl::buttonsControl.TryGet();
            if (driver && !driver->Enabled() && !vantrel::menus::MainMenuObject::block) break;
            player.Frames(1);
        }
    }
    bool Shown(std::string_view name) {
        engine::Object* object = player.Find(name);
        return object && object->ActiveInHierarchy();
    }
    /// Menu -> Play -> online slot -> online game, as the player goes.
    void GoOnline() {
        ASSERT_TRUE(TapBubble("Play"));
        Settle();
        ASSERT_TRUE(TapBubble("MultiPlayer"));
        Settle();
        ASSERT_TRUE(TapBubble("MultiplayerGame"));
    }
    /// Frames, with real time passing for the network, until `done` (at most about a minute).
    bool Until(const std::function<bool()>& done) {
        for (int i = 0; i < 20000 && !done(); ++i) {
            player.Frames(1);
            std::this_thread::sleep_for(2ms);
        }
        return done();
    }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
};

TEST_F(OnlineJourney, TheOnlineEntryReachesTheLobbyOfTheServer) {
    const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    test_support::ScratchDir data;
    test_support::ChildProcess server(test_support::BuildDir() + "/vantrel-server",
                                      {"--data-dir", data.Path(), "--port", std::to_string(port), "--role", "lobby"});
    const auto line = server.ReadLine(10s);
    ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));

    GoOnline();
    ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::Multiplayer; }));
    ASSERT_TRUE(Until([&] { return Shown("LobbyTitle"); }));
    player.Seconds(0.5);
    EXPECT_TRUE(player.VisiblePoint("LobbyBack")) << "the lobby is on the screen, uncovered";
    EXPECT_FALSE(MyFramework::ScreenMessage::obj) << "the connecting box closed";
    player.Screenshot("journey-online-lobby-1280x720");

    ASSERT_TRUE(player.Tap("LobbyBack"));
    EXPECT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::MainMenu; }));
    player.Seconds(1.0);
}

TEST_F(OnlineJourney, AnOldGameIsToldToUpdate) {
    NetworkGameController::protocolVersion = MyFramework::Network::kNetVersion - 1;
    StartServer();
    ExpectMessageAndBack(MyFramework::message_texts::LookUp("Старая версия"), "journey-online-old-version-1280x720",
                         MyFramework::message_texts::LookUp("Обновить"));
}

TEST_F(OnlineJourney, ABannedPlayerIsToldHowManyDaysAreLeft) {
    const auto userId = MyFramework::UserID::GetUserId();
    {
        std::string error;
        auto store = ::server::OpenServerStore(serverData.Path() + "/server.db", error);
        ASSERT_TRUE(store) << error;
        ::server::Sanction ban;
        ban.userId = userId;
        ban.kind = ::server::SanctionKind::Ban;
        ban.until = std::time(nullptr) + 3 * 86400 - 600;  // a little under three days: "3 days left"
        ASSERT_TRUE(store->SetSanction(ban));
    }
    StartServer();
    ExpectMessageAndBack("You have been temporarily banned from the game. There are 3 days left.",
                         "journey-online-banned-1280x720", MyFramework::message_texts::LookUp("Повторить"));
}

TEST_F(OnlineJourney, WithoutAServerThePlayerIsToldAndMayGoBack) {
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(test_support::FreeUdpPort())));
    GoOnline();
    ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::Multiplayer; }));
    player.Seconds(0.5);
    EXPECT_TRUE(MyFramework::ScreenMessage::obj) << "the connecting box";
    player.Screenshot("journey-online-connecting-1280x720");
    ASSERT_TRUE(Until([] {
        return MyFramework::ScreenMessage::obj && NetworkGameController::networkGameController &&
               !NetworkGameController::networkGameController->lobbyClient.Alive();
    }));
    player.Seconds(0.5);
    EXPECT_FALSE(Shown("LobbyTitle")) << "no lobby behind the message";
    player.Screenshot("journey-online-no-server-1280x720");
}

}  // namespace
}  // namespace journeys
