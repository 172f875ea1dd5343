/*
 * Publishes the scene's one set of match references, switches the play mode icons and sends the
 * team change request through the local creature.
 */
#include "multiplayer/match/multiplayer_prefabs.h"

#include "engine/scene/object.h"
#include "multiplayer/match/local_gamer.h"
#include "multiplayer/match/new_monstr_control.h"

namespace vantrel::multiplayer {

void MultiplayerPrefabs::OnCreated() { multiplayerPrefabs = engine::Ref<MultiplayerPrefabs>(this); }

void MultiplayerPrefabs::OnDestroyed() {
    // A newer instance may already have registered itself; its handle is left in place.
    if (multiplayerPrefabs.TryGet() == this) multiplayerPrefabs = nullptr;
}

void MultiplayerPrefabs::ShowPlayMode(bool teams) {
    // Each icon is optional, and the two are set to opposite states so that only one shows.
    if (engine::Object* icon = teamPlay.TryGet()) icon->SetActive(teams);
    if (engine::Object* icon = soloPlay.TryGet()) icon->SetActive(!teams);
}

void MultiplayerPrefabs::ChangeTeam() {
    NewMonstrControl* own = LocalGamer::localGameObject.TryGet();
    if (own == nullptr) return;
    own->SendFunction(NewMonstrControl::kChangeTeam, MyFramework::Network::SendFunctionType::Send, {kPickTeam});
}

}  // namespace vantrel::multiplayer
