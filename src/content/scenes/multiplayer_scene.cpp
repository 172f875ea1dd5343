#include "content/scenes/multiplayer_scene.h"

#include "content/look/palette.h"
#include "content/scenes/music_player.h"
#include "content/scenes/water_stage.h"
#include "content/ui/widget_builders.h"
#include "framework/scenes/scenes.h"
#include "framework/text/localization.h"
#include "multiplayer/connection/network_game_controller.h"

namespace vantrel::content {
namespace {

using multiplayer::NetworkGameController;

void BackToMenu() { MyFramework::Scenes::LoadSceneAsync(MyFramework::Scene::MainMenu, false); }

/// Finds the lobby and connects once the scene runs (the controller shows the connecting box).
class LobbyOnStart : public engine::Component {
public:
    void OnStart() override { NetworkGameController::Reconnect(); }
};

}  // namespace

void BuildMultiplayerScene(engine::World& world) {
    BuildWaterStage(world, PondWater(), 11u);
    auto canvas = ScreenCanvas(world);
    auto lobby = Panel(canvas, "LobbyPanel").Size(560.0f, 300.0f);
    Label(lobby, MyFramework::LocalizedText("Лобби"), "LobbyTitle")
        .Style(theme::kTitle)
        .Align(engine::TextAlignment::Centre)
        .Top(theme::kSpacing * 3.0f);
    TextButton(lobby, MyFramework::LocalizedText("Назад"), "LobbyBack")
        .Bottom(theme::kSpacing * 3.0f)
        .OnPress(engine::Callback<>(&BackToMenu));
    engine::Object& panel = lobby;
    panel.SetActive(false);

    engine::Object& object = world.CreateObject("NetworkGameController");
    auto& controller = object.AddComponent<NetworkGameController>();
    engine::Ref<engine::Object> shown(panel);
    controller.onLobby = [shown] {
        if (engine::Object* p = shown.TryGet()) p->SetActive(true);
    };
    controller.onMessage = [shown](const multiplayer::DisconnectMessage&) {
        if (engine::Object* p = shown.TryGet()) p->SetActive(false);
    };
    controller.onLeave = &BackToMenu;
    object.AddComponent<LobbyOnStart>();
    AddMusic(world);
}

}  // namespace vantrel::content
