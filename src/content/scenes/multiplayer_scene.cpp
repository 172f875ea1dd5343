#include "content/scenes/multiplayer_scene.h"

#include "content/look/palette.h"
#include "content/scenes/match_scene.h"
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

/// Connects to the lobby once the scene runs (the controller then shows the connecting box).
class LobbyOnStart : public engine::Component {
public:
    void OnStart() override { NetworkGameController::ConnectClientToLobby(false); }
};

}  // namespace

void BuildMultiplayerScene(engine::World& world) {
    WaterStage stage = BuildWaterStage(world, PondWater(), 11u);
    AddMatch(world, *stage.camera);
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
        if (engine::Object* p = shown.TryGet()) {
            p->SetActive(true);
            ShowMatch(p->GetWorld(), false);
        }
    };
    controller.onRoom = [shown] {
        if (engine::Object* p = shown.TryGet()) {
            p->SetActive(false);
            ShowMatch(p->GetWorld(), true);
        }
    };
    controller.onMessage = [shown](const multiplayer::DisconnectMessage&) {
        if (engine::Object* p = shown.TryGet()) {
            p->SetActive(false);
            ShowMatch(p->GetWorld(), false);
        }
    };
    controller.onLeave = &BackToMenu;
    object.AddComponent<LobbyOnStart>();
    AddMusic(world);
}

}  // namespace vantrel::content
