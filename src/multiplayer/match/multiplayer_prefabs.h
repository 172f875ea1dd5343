#pragma once
/// `MultiplayerPrefabs`: the match scene's references that other parts of the match need (the
/// eye icons, the bot template, the team and solo play icons) and the player's team change. One
/// per scene, reached through `multiplayerPrefabs` while it exists. The quick joins of the room
/// list are the lobby screens' own. Main thread.

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

namespace engine::ui {
class Image;
}

namespace vantrel::multiplayer {

class MultiplayerPrefabs : public engine::Component {
public:
    /// The value of call 19 that asks the room server to pick a new team.
    static constexpr std::int16_t kPickTeam = 0x7FFF;

    static inline engine::Ref<MultiplayerPrefabs> multiplayerPrefabs;

    /// The eye icons of the match screen, shown while the local creature has no eyes.
    std::vector<engine::Ref<engine::ui::Image>> glazSpr;
    /// Networked templates: the room's bots are made from `bot`; `meat` and `spriteViewer` are
    /// held for the scene.
    engine::Ref<engine::Object> meat, bot, spriteViewer;
    /// Shown when the local creature spawns: `teamPlay` in team rooms, `soloPlay` otherwise.
    engine::Ref<engine::Object> teamPlay, soloPlay;

    void OnCreated() override;
    void OnDestroyed() override;

    /// Shows the icon of how the room plays.
    void ShowPlayMode(bool teams);
    /// Asks the room server for a team change of the local creature; outside a match nothing.
    void ChangeTeam();
};

}  // namespace vantrel::multiplayer
