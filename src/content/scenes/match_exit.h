#pragma once
/// MatchExit: the ways out of a match, on the online scene. The pause ring's "Lobby" and
/// "Editor" buttons (shown only in a match) open the end-of-match offer (Adv) first; whether the
/// player watches the video or declines, the match is left once: the creature is saved, the
/// pause menu closed, and then either the lobby is connected again (its creature button renewed)
/// or the sessions are dropped and the editor loads, without a lobby session on the way.
/// Main thread only.

#include "engine/render/camera.h"
#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "engine/scene/world.h"

namespace vantrel {
class Adv;
class Bddg;
}  // namespace vantrel

namespace vantrel::content {

class LobbyScreens;

class MatchExit : public engine::Component {
public:
    // ---- Set in the scene
    engine::Ref<LobbyScreens> screens;
    engine::Ref<Adv> offer;
    /// The pause ring's navigation, which opens the offer on the way to the editor.
    engine::Ref<Bddg> navigation;
    /// The pause ring's "Lobby" and "Editor" buttons.
    engine::Ref<engine::Object> lobbyButton, editorButton;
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
    /// The ring's "Editor" button: the offer, then the match is left for the editor.
    void ToEditor();
    /// Leaves the match now, once a match (a second call does nothing): back to the lobby, or,
    /// with `toLobby` false, out of every session (the editor is loading).
    void LeaveMatch(bool toLobby = true);

private:
    void ShowLobbyButton(bool shown);
    /// The offer counts the DNA the networked creature earned in this match.
    static void CountMatchDna();
    bool inMatch = false;
};

/// The online scene's pause menu (time runs on), its end-of-match offer over everything, and
/// the exit that joins them to the lobby's screens.
MatchExit& AddMatchExit(engine::World& world, const engine::Ref<engine::Camera>& camera, LobbyScreens* screens);

}  // namespace vantrel::content
