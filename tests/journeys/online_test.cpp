// The way online played with the mouse: the main menu's online entry opens the multiplayer scene,
// which reaches the lobby of a real server on loopback, or shows the message of the code with
// which the session ended: no server, an old game, a ban, a room that filled up while the player
// chose it.
#include <atomic>
#include <chrono>
#include <ctime>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "content/scenes/game_layers.h"
#include "content/scenes/main_menu_scene.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "framework/ui-effects/message_texts.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/lobby/connect_data.h"
#include "multiplayer/lobby/lobby_manager.h"
#include "player.h"
#include "server/lobby/wire_client.h"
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
using vantrel::multiplayer::LobbyManager;
using vantrel::multiplayer::NetworkGameController;
using vantrel::server::testing::WireClient;

/// Other players, written from the wire formats: each connects with an id and secret of its own,
/// and a thread keeps them all answering the server until the end.
class OtherPlayers {
public:
    ~OtherPlayers() {
        stop_ = true;
        if (pump_.joinable()) pump_.join();
    }
    /// Connects one more to `port`; answers whether the server let it in.
    bool Join(std::uint16_t port) {
        auto client = std::make_unique<WireClient>(port);
        vantrel::multiplayer::ConnectData data;
        const auto index = static_cast<std::uint8_t>(count_++);
        data.userId = {'o', 't', 'h', 'e', 'r', index};
        data.secret.fill(static_cast<std::uint8_t>(index + 1));
        const auto bytes = data.ToBytes();
        if (!client->Connect(MyFramework::Network::kNetVersion, bytes).accepted) return false;
        Add(std::move(client));
        return true;
    }
    /// Asks the lobby on `lobbyPort` for a room of the band of `level`, as a quick join that finds
    /// none does; the lobby opens one and lists it to everyone.
    bool AskForRoom(std::uint16_t lobbyPort, std::uint8_t level) {
        auto client = std::make_unique<WireClient>(lobbyPort);
        vantrel::multiplayer::ConnectData data;
        data.userId = {'a', 's', 'k', 'e', 'r'};
        data.secret.fill(0x5A);
        if (!client->Connect(MyFramework::Network::kNetVersion, data.ToBytes()).accepted) return false;
        // The lobby object's creation, [id][255][template 0][owner], opens its first package.
        std::optional<std::int16_t> lobbyObject;
        for (int i = 0; i < 50 && !lobbyObject; ++i) {
            client->Pump(std::chrono::milliseconds(40));
            for (const auto& message : client->Messages()) {
                if (message.size() >= 6 && message[2] == 255 && message[3] == 0)
                    lobbyObject = static_cast<std::int16_t>(message[0] | (message[1] << 8));
            }
        }
        if (!lobbyObject) return false;
        platform::ByteWriter call;
        call.I16(*lobbyObject);
        call.U8(LobbyManager::kNeedRoom);
        call.U8(level);
        call.I16(0);  // any kind of room
        client->SendReliable(call.Data());
        Add(std::move(client));
        return true;
    }

private:
    void Add(std::unique_ptr<WireClient> client) {
        std::lock_guard guard(lock_);
        clients_.push_back(std::move(client));
        if (!pump_.joinable()) {
            // The list is read under the lock and the clients pumped outside it: a pump that held
            // the lock throughout would take it back at once, again and again, and a player being
            // added could wait for it so long that the room dropped him for silence.
            pump_ = std::thread([this] {
                std::vector<WireClient*> pumped;
                while (!stop_) {
                    {
                        std::lock_guard guard(lock_);
                        pumped.clear();
                        for (auto& each : clients_) pumped.push_back(each.get());
                    }
                    for (WireClient* each : pumped) each->Pump(std::chrono::milliseconds(2));
                }
            });
        }
    }

    std::mutex lock_;
    std::vector<std::unique_ptr<WireClient>> clients_;
    std::atomic<bool> stop_{false};
    std::thread pump_;
    int count_ = 0;
};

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
        const auto line = server->ReadLine(60s);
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
    const auto line = server.ReadLine(60s);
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

TEST_F(OnlineJourney, ARoomThatFillsWhileThePlayerChoosesItSendsThePlayerBackToTheLobby) {
    const auto port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    const auto firstRoomPort = static_cast<std::uint16_t>(test_support::FreeUdpPort());
    server.emplace(
        test_support::BuildDir() + "/vantrel-server",
        std::vector<std::string>{"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", "lobby,rooms",
                                 "--room-ports", std::to_string(firstRoomPort) + "-" + std::to_string(firstRoomPort + 9)});
    const auto line = server->ReadLine(60s);
    ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));

    GoOnline();
    ASSERT_TRUE(Until([] { return MyFramework::Scenes::SceneNow() == Scene::Multiplayer; }));
    ASSERT_TRUE(Until([&] { return Shown("LobbyTitle") && LobbyManager::lobbyManager != nullptr; }));
    player.Seconds(1.0);
    // The server has no record of this player yet and says so once: the player reads it and goes on.
    for (int i = 0; i < 5 && MyFramework::ScreenMessage::obj; ++i) {
        player.Tap("ScreenMessage/Box/Button1");
        player.Seconds(0.8);
    }
    ASSERT_TRUE(player.Tap("PlayButton"));
    player.Seconds(0.5);

    // Someone else asks for a room of the player's band, and other players come in until the list
    // shows it with one place left.
    OtherPlayers others;
    ASSERT_TRUE(others.AskForRoom(port, std::max<std::uint8_t>(LobbyManager::levelCreature, 1)));
    std::uint16_t roomPort = 0;
    int places = 0;
    ASSERT_TRUE(Until([&] {
        auto* manager = LobbyManager::lobbyManager;
        if (manager == nullptr) return false;
        for (const auto& room : manager->rooms) {
            if (room.count == 0 && room.CanPlayForLevel(LobbyManager::levelCreature) && !room.IsReadyToDestroy()) {
                roomPort = room.port;
                places = room.roomData.maxPlayers;
                return true;
            }
        }
        return false;
    })) << "an empty room of the player's level is listed";
    const std::string button = "Room " + std::to_string(roomPort);
    const std::string oneLeft = std::to_string(places - 1) + "/" + std::to_string(places);
    for (int i = 0; i + 1 < places; ++i) ASSERT_TRUE(others.Join(roomPort)) << "player " << i;
    auto count = [&] {
        engine::Object* row = player.Find(button);
        auto label = row ? row->Find("RoomCount") : engine::Ref<engine::Object>();
        auto text = label ? label->GetComponentInChildren<engine::ui::Text>() : engine::Ref<engine::ui::Text>();
        return text ? text->GetText() : std::string("no row");
    };
    ASSERT_TRUE(Until([&] { return count() == oneLeft && player.VisiblePoint(button); })) << count();
    player.Seconds(0.5);
    player.Screenshot("journey-online-room-one-place-left-1280x720");

    // The player presses the room; before the finger lifts, the last place goes to another.
    const auto at = player.VisiblePoint(button);
    ASSERT_TRUE(at);
    player.PointerMove(*at, false);
    player.PointerDown(*at, false);
    player.Frames(1);
    ASSERT_TRUE(others.Join(roomPort)) << "the twentieth";
    player.PointerUp(*at, false);
    player.Frames(1);

    ASSERT_TRUE(Until([] {
        auto* controller = NetworkGameController::networkGameController;
        return MyFramework::ScreenMessage::obj && controller && !controller->gameClient.Alive() &&
               MessageText().find(MyFramework::message_texts::LookUp("Комната заполнена")) != std::string::npos;
    })) << MessageText();
    player.Seconds(0.5);
    EXPECT_EQ(MessageText(1), MyFramework::message_texts::LookUp("Назад"));
    EXPECT_EQ(MessageText(2), "") << "one button only";
    player.Screenshot("journey-online-room-full-1280x720");

    // Its one button takes the player back into the lobby's room list, where the room shows full.
    ASSERT_TRUE(player.Tap("ScreenMessage/Box/Button1"));
    const std::string full = std::to_string(places) + "/" + std::to_string(places);
    EXPECT_TRUE(Until([&] { return Shown("RoomScreen") && !MyFramework::ScreenMessage::obj && count() == full; })) << count();
    player.Seconds(0.5);
    player.Screenshot("journey-online-room-full-back-1280x720");
    EXPECT_EQ(MyFramework::Scenes::SceneNow(), Scene::Multiplayer);
}

TEST_F(OnlineJourney, WithoutAServerThePlayerIsToldAndMayGoBack) {
    const test_support::SilentUdpPort nobody;
    ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(nobody.Port())));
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
