#include "content/scenes/multiplayer_scene.h"

#include <algorithm>

#include "content/look/palette.h"
#include "content/scenes/multiplayer_lobby.h"
#include "content/scenes/music_player.h"
#include "content/scenes/water_stage.h"
#include "content/ui/widget_builders.h"
#include "framework/scenes/scenes.h"
#include "multiplayer/connection/network_game_controller.h"
#include "net/session/ping_to_servers.h"
#include "storage/saves/settings_record.h"

namespace vantrel::content {
namespace {

using multiplayer::NetworkGameController;

void BackToMenu() { MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::MainMenu, false); }

/// Connects to the lobby once the scene runs (the controller then shows the connecting box).
class LobbyOnStart : public engine::Component {
public:
    void OnStart() override { NetworkGameController::ConnectClientToLobby(false); }
};

/// The extra lobby addresses stored from earlier tuning packages join the ping list.
void AddStoredAddresses() {
    auto& known = MyFramework::Network::PingToServers::advIp;
    for (const auto& address : Settings().tuned().advIp) {
        if (std::ranges::find(known, address) == known.end()) known.push_back(address);
    }
}

}  // namespace

void BuildMultiplayerScene(engine::World& world) {
    BuildWaterStage(world, PondWater(), 11u);
    AddStoredAddresses();
    auto canvas = ScreenCanvas(world);
    LobbyScreens& screens = BuildLobbyScreens(world, canvas);

    engine::Object& object = world.CreateObject("NetworkGameController");
    auto& controller = object.AddComponent<NetworkGameController>();
    engine::Ref<LobbyScreens> shown(screens);
    controller.onLobby = [shown] {
        if (LobbyScreens* s = shown.TryGet()) s->ShowLobby();
    };
    controller.onMessage = [shown](const multiplayer::DisconnectMessage&) {
        if (LobbyScreens* s = shown.TryGet()) s->HideLobby();
    };
    controller.onLeave = &BackToMenu;
    object.AddComponent<LobbyOnStart>();
    AddMusic(world);
}

}  // namespace vantrel::content
