#include "content/scenes/match_exit.h"

#include "content/scenes/multiplayer_lobby.h"
#include "content/templates/service_windows.h"
#include "content/ui/pause_menu.h"
#include "framework/core/game_constants.h"
#include "multiplayer/connection/network_game_controller.h"
#include "multiplayer/match/new_monstr_control.h"
#include "storage/saves/creature_store.h"
#include "ui/screens/pause.h"
#include "ui/services/navigation.h"

namespace vantrel::content {
namespace {

using multiplayer::NewMonstrControl;

/// The pause button: under the match's status panel, beside the play mode and the team button,
/// above the chat.
constexpr float kPauseButtonX = 300.0f;
constexpr float kPauseButtonY = 112.0f;

}  // namespace

void MatchExit::OnCreated() {
    engine::Ref<MatchExit> self(*this);
    // The offer's watch button leaves the match at once, before the video plays.
    Adv::leaveMatch = [self](bool toLobby) {
        if (MatchExit* leaving = self.TryGet()) leaving->LeaveMatch(toLobby);
    };
}

void MatchExit::OnDestroyed() { Adv::leaveMatch = {}; }

void MatchExit::EnteredMatch() {
    inMatch = true;
    ShowLobbyButton(true);
}

void MatchExit::MatchGone() {
    inMatch = false;
    ShowLobbyButton(false);
}

void MatchExit::ShowLobbyButton(bool shown) {
    if (engine::Object* button = lobbyButton.TryGet()) button->SetActive(shown);
    if (engine::Object* button = editorButton.TryGet()) button->SetActive(shown);
    if (engine::Object* button = pauseButton.TryGet()) button->SetActive(shown);
}

void MatchExit::CountMatchDna() {
    Adv::startdnk = NewMonstrControl::startdnk;
    Adv::nowdnk = NewMonstrControl::nowdnk;
    Adv::startPlanet = NewMonstrControl::startPlanet;
    Adv::localModerator = NewMonstrControl::localModerator;
}

void MatchExit::ReturnToLobby() {
    MyFramework::GameConstants::PlayPressButtonSound();
    Adv* shown = offer.TryGet();
    if (!shown || !inMatch) {
        LeaveMatch();
        return;
    }
    CountMatchDna();
    // The offer stands alone over the match.
    if (screens::Pause* pause = screens::Pause::pause.TryGet()) pause->PauseOff2();
    engine::Ref<MatchExit> self(*this);
    shown->Init([self] {
        NewMonstrControl::startdnk = Adv::startdnk;  // the same DNA is never offered twice
        if (MatchExit* leaving = self.TryGet()) leaving->LeaveMatch();
    });
}

void MatchExit::ToEditor() {
    if (!inMatch) return;
    CountMatchDna();
    if (screens::Pause* pause = screens::Pause::pause.TryGet()) pause->PauseOff2();
    Bddg* way = navigation.TryGet();
    if (!way) return;
    // The video leaves the match as it starts; without one (little earned, or declined) the
    // match is left here, as the editor starts loading.
    way->ToRedFromMulti([self = engine::Ref<MatchExit>(*this)] {
        NewMonstrControl::startdnk = Adv::startdnk;  // the same DNA is never offered twice
        if (MatchExit* leaving = self.TryGet()) leaving->LeaveMatch(false);
    });
}

void MatchExit::LeaveMatch(bool toLobby) {
    if (!inMatch) return;
    MatchGone();
    SavesManager::SaveNowCreature();
    if (screens::Pause* pause = screens::Pause::pause.TryGet()) pause->PauseOff2();
    if (!toLobby) {
        multiplayer::NetworkGameController::ForceDisconnect();
        return;
    }
    if (LobbyScreens* lobby = screens.TryGet()) {
        lobby->RefreshCreatures();  // the DNA and level won in the match show on its button
        lobby->BackToCreatures();
    }
    multiplayer::NetworkGameController::ConnectClientToLobby(false);
}

MatchExit& AddMatchExit(engine::World& world, const engine::Ref<engine::Camera>& camera, LobbyScreens* screens) {
    auto& matchExit = world.CreateObject("MatchExit").AddComponent<MatchExit>();
    if (screens) matchExit.screens = engine::Ref<LobbyScreens>(*screens);
    PauseMenuSetup setup;
    setup.camera = camera;
    setup.multi = true;
    setup.still = false;
    setup.universe = true;
    setup.buttonX = kPauseButtonX;
    setup.buttonY = kPauseButtonY;
    setup.toLobby = engine::Callback<>(engine::Ref<MatchExit>(matchExit), &MatchExit::ReturnToLobby);
    setup.toEditor = engine::Callback<>(engine::Ref<MatchExit>(matchExit), &MatchExit::ToEditor);
    screens::Pause& pause = BuildPauseMenu(world, setup);
    if (engine::Object* menu = pause.menu.TryGet()) {
        matchExit.lobbyButton = menu->Find("ToLobby");
        matchExit.editorButton = menu->Find("ToEditor");
    }
    matchExit.pauseButton = world.Find("PauseCanvas/PauseButton");
    matchExit.MatchGone();

    auto canvas = ScreenCanvas(world, "OfferCanvas").Order(kServiceWindowOrder);
    Adv& offer = AddMatchOffer(canvas);
    matchExit.offer = engine::Ref<Adv>(offer);
    if (auto way = pause.GetObject().GetComponent<Bddg>()) {
        way->adv = matchExit.offer;
        Bddg::advS = matchExit.offer;
        matchExit.navigation = way;
    }
    return matchExit;
}

}  // namespace vantrel::content
