/*
 * Pins the team colours by exact value, with number 7 doubling as the fallback for every number
 * outside 0 to 7, negative ones included.
 */
#include "multiplayer/match/team_palette.h"

#include <gtest/gtest.h>

namespace vantrel::multiplayer {
namespace {

TEST(TeamPalette, EightColoursAndRedForAnyOtherNumber) {
    EXPECT_EQ(GetTeamColor(0), glm::vec4(0.2f, 0.9f, 0.2f, 0.4f));
    EXPECT_EQ(GetTeamColor(4), glm::vec4(0.9f, 0.5f, 0.9f, 0.4f));
    EXPECT_EQ(GetTeamColor(7), glm::vec4(0.9f, 0.2f, 0.2f, 0.4f));
    for (std::int32_t stray : {8, 9, -1, -200, 1 << 30}) EXPECT_EQ(GetTeamColor(stray), GetTeamColor(7)) << stray;
}

}  // namespace
}  // namespace vantrel::multiplayer
