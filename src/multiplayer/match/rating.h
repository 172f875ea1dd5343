#pragma once
/// `Rating` ("rating"): the match scoreboard. It ranks the players of the room by their match
/// DNA (the room server's own count, calls 13 and 14 of the creature) and shows them as rows of
/// a scroll list: best first in a room without teams; in a team room each team's header with its
/// total, the teams by total, each followed by its players, and the teams nobody is in last in
/// grey. Places 1 to 3 show a gold, silver or bronze medal. A separate fixed row
/// (`textLocal`) shows the local player's own place.
///
/// `UpdateSort` rebuilds the board; whatever changes the ranking calls it through the static
/// `rating`: the room's player count, a player's data, team or colour, a change of match DNA.
/// Rows are copies of the template `prefab`, pooled: rows the board no longer needs wait hidden
/// in `readyData` and are reused, so none is made or destroyed while the player count stays.
/// The ranking itself is `RankPlayers` (rating_rank.h); the colours are the team palette
/// (team_palette.h).
///
/// Each player's row shows a portrait of his creature, taken once per player when his creature
/// record has arrived. Main thread only.

#include <cstdint>
#include <memory>
#include <vector>

#include <glm/vec4.hpp>

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "multiplayer/match/rating_rank.h"

namespace engine {
class Texture;
}

namespace MyFramework {
class ScrollViewLayout;
}

namespace vantrel::multiplayer {

class NetworkPregraga;
class NewMonstrControl;
class RatingViewCase;

class Rating : public engine::Component {
public:
    /// The board of the scene, while it exists.
    static inline engine::Ref<Rating> rating;
    /// The header colour of a team nobody is in.
    static constexpr glm::vec4 kGrey{0.65f, 0.65f, 0.65f, 1};
    /// Portraits of the players' creatures: pixels on a side and the camera's half height.
    static inline int portraitSide = 96;
    static constexpr float kPortraitZoom = 1.8f;

    engine::Ref<MyFramework::ScrollViewLayout> scroll;
    /// The row template: inactive; copies are made under its parent.
    engine::Ref<RatingViewCase> prefab;
    std::vector<engine::Ref<RatingViewCase>> readyData, usedData;
    /// The fixed row of the local player (may be absent).
    engine::Ref<RatingViewCase> textLocal;
    engine::Ref<NetworkPregraga> networkPregraga;
    /// The ranked players, in board order, from the last pass.
    std::vector<engine::Ref<NewMonstrControl>> players;
    /// The room's number of teams, 0 without team play.
    std::int32_t maxTeams = 0;

    /// The palette's colour of `team` (team_palette.h).
    static glm::vec4 GetTeamColor(std::int32_t team);
    /// Re-sorts the scene's board, if there is one.
    static void Refresh(bool scrollToTop = false);

    void OnEnable() override;
    void OnStart() override;
    void OnDestroyed() override;

    /// Ranks the room's players and fills the rows; with `scrollToTop` the list goes to its top.
    /// Does nothing without a room.
    void UpdateSort(bool scrollToTop);

private:
    struct Portrait {
        engine::Ref<NewMonstrControl> player;
        std::shared_ptr<engine::Texture> texture;
    };

    NetworkPregraga* FindRoom();
    /// Ranks the room's live players; fills `players` and `specs` in the room's order.
    RatingPlan Sort(NetworkPregraga& room);
    /// Makes, hides or brings back rows until `count` are in the list.
    void PoolRows(std::size_t count);
    void FillRows(const RatingPlan& plan);
    void FillLocalRow(const RatingPlan& plan);
    /// The player's portrait, asking for it the first time; null until it is taken.
    std::shared_ptr<engine::Texture> PortraitOf(NewMonstrControl& player);
    void ShowPortrait(RatingViewCase& row);

    std::vector<NewMonstrControl*> roomOrder_;
    std::vector<std::shared_ptr<Portrait>> portraits_;
};

}  // namespace vantrel::multiplayer
