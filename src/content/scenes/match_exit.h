#pragma once
/// MatchExit: the way from a match back to the lobby, on the online scene. The pause ring's
/// "Lobby" button (shown only in a match) opens the end-of-match offer (Adv) first; whether the
/// player watches the video or declines, the match is left once: the creature is saved, its
/// button in the creature list renewed, the pause menu closed and the lobby connected again.
/// Main thread only.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace vantrel {
class Adv;
}

namespace vantrel::content {

class LobbyScreens;

class MatchExit : public engine::Component {
public:
    // ---- Set in the scene
    engine::Ref<LobbyScreens> screens;
    engine::Ref<Adv> offer;
    /// The pause ring's "Lobby" button.
    engine::Ref<engine::Object> lobbyButton;
    /// The corner button that opens the pause ring: shown only in a match, as the lobby's own
    /// screens fill that corner and have their Back button.
    engine::Ref<engine::Object> pauseButton;

    void OnCreated() override;
    void OnDestroyed() override;

    /// A room session completed: the player is in a match.
    void EnteredMatch();
    /// The match ended without the player asking (a lost connection, the lobby reached).
    void MatchGone();
    bool InMatch() const { return inMatch; }
    /// The ring's "Lobby" button: the offer, then back to the lobby.
    void ReturnToLobby();
    /// Back to the lobby now, once a match (a second call does nothing).
    void LeaveMatch();

private:
    void ShowLobbyButton(bool shown);
    bool inMatch = false;
};

/// The online scene's pause menu (time runs on), its end-of-match offer over everything, and
/// the exit that joins them to the lobby's screens.
MatchExit& AddMatchExit(engine::World& world, const engine::Ref<engine::Camera>& camera, LobbyScreens* screens);

}  // namespace vantrel::content
