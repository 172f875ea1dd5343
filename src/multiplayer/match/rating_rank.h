#pragma once
/// The ranking of a match's scoreboard as plain data: from the players of a room (in the room's
/// order, the order they came in) and its number of teams, the lines of the board top to bottom.
///
/// Without teams (`maxTeams` 0) every player has a line, highest match DNA first; equal scores
/// keep the room's order. With teams, the players are grouped by team, the groups ranked by
/// their totals, each group's players by their DNA (both sorts stable): a team's header line
/// with its total and place comes first, then its players, who all show the team's place.
/// Players without a team form one group ranked among the teams by its total but with no header.
/// Teams nobody is in follow last, as empty headers with score 0, each with a place of its own.
///
/// A team number must be -1 (no team) or 0..maxTeams-1. A player with a team below -1 is not
/// ranked; one with a team at or past `maxTeams` is ranked as a player without a team, so a
/// stray number never indexes past the room's teams.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace vantrel::multiplayer {

/// One player as the ranking sees him.
struct RatingPlayer {
    std::int32_t dnk = 0;
    std::int32_t team = -1;
    bool isLocal = false;
};

struct RatingLine {
    enum class Kind : std::uint8_t { Player, Team, EmptyTeam };
    Kind kind = Kind::Player;
    /// Player lines: the index of the player in the input.
    std::size_t player = 0;
    /// Team and empty-team lines: the team number.
    std::int32_t team = -1;
    /// Team lines: the group's total; player lines: the player's DNA.
    std::int32_t score = 0;
    /// 1 for the first.
    std::int32_t place = 0;

    bool operator==(const RatingLine&) const = default;
};

struct RatingPlan {
    std::vector<RatingLine> lines;
    /// The local player's own line for the fixed row: his index and the place to show (his own
    /// without teams, his team's with them). None when he is not ranked or, in a team room, not
    /// in a team.
    bool hasLocal = false;
    std::size_t localPlayer = 0;
    std::int32_t localPlace = 0;
};

/// The board's lines for `players`; `maxTeams` below 0 counts as 0.
RatingPlan RankPlayers(std::span<const RatingPlayer> players, std::int32_t maxTeams);

}  // namespace vantrel::multiplayer
