/*
 * Ranks players without touching the scene: it sorts indices, not the players, so each line can
 * point back into the caller's input. Unrankable players are filtered out first, then one of two
 * paths builds the plan, depending on whether the room has teams. Both number the places from 1
 * and note the first local player they meet.
 */
#include "multiplayer/match/rating_rank.h"

#include <algorithm>
#include <limits>

namespace vantrel::multiplayer {
namespace {

struct Group {
    std::int32_t team = -1;
    std::int64_t total = 0;  // wide: two scores near the cap must not overflow
    std::vector<std::size_t> players;
};

// Narrows a total for display only; the groups are ranked by the full value. Two scores of
// 2,000,000,000 add up to 4,000,000,000 and show as 2,147,483,647.
std::int32_t Shown(std::int64_t total) {
    return std::int32_t(
        std::clamp<std::int64_t>(total, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

/// Highest DNA first; `std::stable_sort` keeps the room's order among equals.
void SortByDnk(std::vector<std::size_t>& order, std::span<const RatingPlayer> players) {
    std::stable_sort(order.begin(), order.end(),
                     [players](std::size_t a, std::size_t b) { return players[a].dnk > players[b].dnk; });
}

// Equal scores still get places of their own: scores 10, 30, 30 at indices 0, 1, 2 give the order
// 1, 2, 0 with places 1, 2, 3.
RatingPlan RankSolo(std::span<const RatingPlayer> players, const std::vector<std::size_t>& ranked) {
    std::vector<std::size_t> order = ranked;
    SortByDnk(order, players);
    RatingPlan plan;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::int32_t place = std::int32_t(i) + 1;
        plan.lines.push_back({RatingLine::Kind::Player, order[i], players[order[i]].team, players[order[i]].dnk, place});
        if (!plan.hasLocal && players[order[i]].isLocal) {
            plan.hasLocal = true;
            plan.localPlayer = order[i];
            plan.localPlace = place;
        }
    }
    return plan;
}

// With `maxTeams` 3, team 1 at 60, teamless players at 55 and team 0 at 50 get places 1, 2 and 3;
// team 2, with nobody in it, gets 4.
RatingPlan RankTeams(std::span<const RatingPlayer> players, const std::vector<std::size_t>& ranked, std::int32_t maxTeams) {
    // One group per team, and the last for the players without one.
    std::vector<Group> groups(std::size_t(maxTeams) + 1);
    for (std::int32_t t = 0; t < maxTeams; ++t) groups[std::size_t(t)].team = t;
    for (std::size_t index : ranked) {
        const std::int32_t team = players[index].team;
        Group& group = team >= 0 && team < maxTeams ? groups[std::size_t(team)] : groups.back();
        group.players.push_back(index);
        group.total += players[index].dnk;
    }
    // Sorting breaks the link between position and team number, so from here on `group.team`
    // identifies the group. On equal totals the lower team number comes first and the teamless
    // group last.
    std::stable_sort(groups.begin(), groups.end(), [](const Group& a, const Group& b) { return a.total > b.total; });

    RatingPlan plan;
    std::vector<bool> shown(std::size_t(maxTeams), false);
    std::int32_t place = 0;
    for (Group& group : groups) {
        // Skipped before `place` moves, so an empty group leaves no gap in the numbering.
        if (group.players.empty()) continue;
        SortByDnk(group.players, players);
        if (group.team >= 0) {
            shown[std::size_t(group.team)] = true;
            // `front()` is the team's best player, because the group has just been sorted. `place
            // + 1` is the value its player lines get after the increment below.
            plan.lines.push_back({RatingLine::Kind::Team, group.players.front(), group.team, Shown(group.total), place + 1});
            for (std::size_t index : group.players) {
                if (!plan.hasLocal && players[index].isLocal) {
                    plan.hasLocal = true;
                    plan.localPlayer = index;
                    plan.localPlace = place + 1;
                }
            }
        }
        place += 1;
        for (std::size_t index : group.players)
            plan.lines.push_back({RatingLine::Kind::Player, index, group.team, players[index].dnk, place});
    }
    for (std::int32_t t = 0; t < maxTeams; ++t) {
        if (shown[std::size_t(t)]) continue;
        plan.lines.push_back({RatingLine::Kind::EmptyTeam, 0, t, 0, place + 1});
        place += 1;
    }
    return plan;
}

}  // namespace

RatingPlan RankPlayers(std::span<const RatingPlayer> players, std::int32_t maxTeams) {
    std::vector<std::size_t> ranked;
    for (std::size_t i = 0; i < players.size(); ++i) {
        // The original index is kept, so leaving a player out does not shift the others.
        if (players[i].team >= -1) ranked.push_back(i);
    }
    // From here `maxTeams` is at least 1, so the casts to `std::size_t` in `RankTeams` cannot
    // wrap.
    if (maxTeams <= 0) return RankSolo(players, ranked);
    return RankTeams(players, ranked, maxTeams);
}

}  // namespace vantrel::multiplayer
