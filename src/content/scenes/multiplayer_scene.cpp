/*
 * Assembles the online scene and lets the state of the connection decide what is on the screen.
 * The builder puts down the water, the match, the lobby's screens and the way out of a match, then
 * hangs callbacks on the network controller that switch between them: the lobby, the running
 * match, or neither while a message stands.
 */
#include "content/scenes/multiplayer_scene.h"

#include "content/look/palette.h"
#include "content/scenes/match_exit.h"
#include "content/scenes/match_scene.h"
#include "content/scenes/multiplayer_lobby.h"
#include "content/scenes/music_player.h"
#include "content/scenes/water_stage.h"
#include "content/ui/widget_builders.h"
#include "framework/scenes/scenes.h"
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
    WaterStage stage = BuildWaterStage(world, PondWater(), 11u);
    AddMatch(world, *stage.camera, *stage.water);
    auto canvas = ScreenCanvas(world);
    LobbyScreens& screens = BuildLobbyScreens(world, canvas);

    // The pause ring and the way back to the lobby from a match, through the end-of-match offer.
    engine::Ref<MatchExit> exitRef(AddMatchExit(world, stage.camera->GetComponent<engine::Camera>(), &screens));

    engine::Object& object = world.CreateObject("NetworkGameController");
    auto& controller = object.AddComponent<NetworkGameController>();
    // The callbacks outlive this function, so they capture references and look them up on each
    // call; a call that comes when the screens are gone does nothing.
    engine::Ref<LobbyScreens> shown(screens);
    controller.onLobby = [shown, exitRef] {
        if (MatchExit* leaving = exitRef.TryGet()) leaving->MatchGone();
        if (LobbyScreens* s = shown.TryGet()) {
            s->ShowLobby();
            ShowMatch(s->GetWorld(), false);
        }
    };
    controller.onRoom = [shown, exitRef] {
        if (MatchExit* leaving = exitRef.TryGet()) leaving->EnteredMatch();
        if (LobbyScreens* s = shown.TryGet()) {
            s->HideLobby();
            ShowMatch(s->GetWorld(), true);
        }
    };
    // The message's content is not read here: whatever it says, both the lobby and the match go
    // off.
    controller.onMessage = [shown, exitRef](const multiplayer::DisconnectMessage&) {
        if (MatchExit* leaving = exitRef.TryGet()) leaving->MatchGone();
        if (LobbyScreens* s = shown.TryGet()) {
            s->HideLobby();
            ShowMatch(s->GetWorld(), false);
        }
    };
    controller.onLeave = &BackToMenu;
    // Added once the callbacks are set, so the connection it opens finds them in place.
    object.AddComponent<LobbyOnStart>();
    AddMusic(world);
}

}  // namespace vantrel::content
