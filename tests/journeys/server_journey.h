#pragma once
/// `ServerJourney`: the fixture of the journeys played in the multiplayer scene against a real
/// server on loopback. Each test's SetUp readies the scene, saves the creatures it plays with and
/// then starts the server and the scene; the helpers wait on the game while the server answers
/// and check the texts of the online screens.

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "content/scenes/game_layers.h"
#include "content/scenes/multiplayer_scene.h"
#include "engine/physics2d/physics2d_world.h"
#include "framework/scenes/scenes.h"
#include "framework/ui-effects/message_box.h"
#include "multiplayer/connection/network_game_controller.h"
#include "player.h"
#include "storage/saves/creature_store.h"
#include "support/child_process.h"
#include "ui/services/background_music.h"

namespace journeys {

class ServerJourney : public testing::Test {
protected:
    using NetworkGameController = vantrel::multiplayer::NetworkGameController;

    static std::string Server() { return test_support::BuildDir() + "/vantrel-server"; }

    /// The multiplayer scene registered on the game's layers, the saves those of the online game,
    /// and a free port for the server.
    void ReadyScene() {
        port = static_cast<std::uint16_t>(test_support::FreeUdpPort());
        vantrel::FonMusic::Reset();
        vantrel::content::ApplyGameLayers(physics);
        player.AddScene(int(MyFramework::Scene::Multiplayer), vantrel::content::BuildMultiplayerScene);
        vantrel::SavesManager::SetTypeGame(vantrel::SavesManager::MultiplayerSave);
    }
    /// A server of `role` on `port` in `serverData` (with the room ports, when it has rooms) as
    /// the game's lobby; once it listens, the scene starts and draws every frame.
    void StartServerAndScene(const std::string& role, const std::string& roomPorts = {}) {
        std::vector<std::string> arguments{"--data-dir", serverData.Path(), "--port", std::to_string(port), "--role", role};
        if (!roomPorts.empty()) arguments.insert(arguments.end(), {"--room-ports", roomPorts});
        server = std::make_unique<test_support::ChildProcess>(Server(), arguments);
        const auto line = server->ReadLine(std::chrono::seconds(60));
        ASSERT_TRUE(line && line->find("listening") != std::string::npos) << (line ? *line : "no line");
        ASSERT_TRUE(NetworkGameController::SetLobby("127.0.0.1:" + std::to_string(port)));
        player.Start(int(MyFramework::Scene::Multiplayer));
        player.DrawEveryFrame(true);
    }
    void TearDown() override {
        MyFramework::Scenes::Reset();
        vantrel::FonMusic::Reset();
        NetworkGameController::lobbyAddress.clear();
        NetworkGameController::lobbyPort = MyFramework::Network::kLobbyPort;
        NetworkGameController::mapFilter = 0;
    }

    bool Shown(std::string_view name) {
        engine::Object* object = player.Find(name);
        return object && object->ActiveInHierarchy();
    }
    /// Plays frames, with a pause for the server between them, until `done` holds; answers `done`.
    bool Until(const std::function<bool()>& done, int frames = 20000) {
        for (int i = 0; i < frames && !done(); ++i) {
            player.Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }
    /// The server's notices to a new player (the totals it does not hold) are answered.
    void DismissMessages() {
        for (int i = 0; i < 5 && MyFramework::ScreenMessage::obj; ++i) {
            player.Tap("ScreenMessage/Box/Button1");
            player.Seconds(0.8);
        }
    }
    /// Every text under `root` fits its rectangle, has every glyph and is a found text.
    void ExpectTextsFit(std::string_view root, Texts which = Texts::Shown) { journeys::ExpectTextsFit(player, root, which); }

    Player player;
    engine::Physics2DWorld physics{player.Runtime()};
    test_support::ScratchDir serverData;
    std::unique_ptr<test_support::ChildProcess> server;
    std::uint16_t port = 0;
};

}  // namespace journeys
