#include "multiplayer/match/rating_rank.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

using Kind = RatingLine::Kind;

RatingLine Player(std::size_t index, std::int32_t team, std::int32_t dnk, std::int32_t place) {
    return {Kind::Player, index, team, dnk, place};
}
RatingLine Team(std::size_t first, std::int32_t team, std::int32_t total, std::int32_t place) {
    return {Kind::Team, first, team, total, place};
}
RatingLine Empty(std::int32_t team, std::int32_t place) { return {Kind::EmptyTeam, 0, team, 0, place}; }

TEST(RatingRank, ASoloRoomRanksByDnaAndEqualScoresKeepTheRoomsOrder) {
    const std::vector<RatingPlayer> players{{10, -1, false}, {30, -1, true}, {30, -1, false}};
    const RatingPlan plan = RankPlayers(players, 0);
    EXPECT_EQ(plan.lines, (std::vector<RatingLine>{Player(1, -1, 30, 1), Player(2, -1, 30, 2), Player(0, -1, 10, 3)}));
    ASSERT_TRUE(plan.hasLocal);
    EXPECT_EQ(plan.localPlayer, 1u);
    EXPECT_EQ(plan.localPlace, 1);
}

TEST(RatingRank, TeamsRankByTotalAndEmptyTeamsFollowInOrder) {
    // Four teams; only 1 (total 5) and 3 (total 40) have players.
    const std::vector<RatingPlayer> players{{5, 1, false}, {15, 3, false}, {25, 3, true}};
    const RatingPlan plan = RankPlayers(players, 4);
    EXPECT_EQ(plan.lines, (std::vector<RatingLine>{Team(2, 3, 40, 1), Player(2, 3, 25, 1), Player(1, 3, 15, 1), Team(0, 1, 5, 2),
                                                   Player(0, 1, 5, 2), Empty(0, 3), Empty(2, 4)}));
    ASSERT_TRUE(plan.hasLocal);
    EXPECT_EQ(plan.localPlayer, 2u);
    EXPECT_EQ(plan.localPlace, 1) << "a team player's own row shows his team's place";
}

TEST(RatingRank, PlayersWithoutATeamTakeTheirGroupsPlaceUnderNoHeader) {
    // The group without a team (total 20) ranks between team 0 (30) and team 1 (4); the local
    // player is in it, so his own row is not filled.
    const std::vector<RatingPlayer> players{{4, 1, false}, {20, -1, true}, {30, 0, false}};
    const RatingPlan plan = RankPlayers(players, 2);
    EXPECT_EQ(plan.lines, (std::vector<RatingLine>{Team(2, 0, 30, 1), Player(2, 0, 30, 1), Player(1, -1, 20, 2), Team(0, 1, 4, 3),
                                                   Player(0, 1, 4, 3)}));
    EXPECT_FALSE(plan.hasLocal);
}

TEST(RatingRank, StrayTeamNumbersNeverIndexPastTheRoomsTeams) {
    // Team 7 in a room of two teams ranks as no team; team -5 is not ranked at all; the sums of
    // scores near the cap do not overflow.
    const std::vector<RatingPlayer> players{{2'000'000'000, 0, false}, {2'000'000'000, 0, false}, {9, 7, false}, {50, -5, false}};
    const RatingPlan plan = RankPlayers(players, 2);
    EXPECT_EQ(plan.lines, (std::vector<RatingLine>{Team(0, 0, 2'147'483'647, 1), Player(0, 0, 2'000'000'000, 1),
                                                   Player(1, 0, 2'000'000'000, 1), Player(2, -1, 9, 2), Empty(1, 3)}));

    // Without team play the same numbers are only marks: everyone but the unranked one shows.
    EXPECT_EQ(RankPlayers(players, 0).lines.size(), 3u);
    EXPECT_EQ(RankPlayers(players, -3).lines.size(), 3u);
}

TEST(RatingRank, AnEmptyTeamRoomListsEveryTeamGrey) {
    const RatingPlan plan = RankPlayers({}, 3);
    EXPECT_EQ(plan.lines, (std::vector<RatingLine>{Empty(0, 1), Empty(1, 2), Empty(2, 3)}));
    EXPECT_TRUE(RankPlayers({}, 0).lines.empty());
}

}  // namespace
}  // namespace vantrel::multiplayer
