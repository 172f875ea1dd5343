/*
 * Looks up a team's palette colour, checking both ends so that -1 or 8 never indexes the array.
 */
#include "multiplayer/match/team_palette.h"

namespace vantrel::multiplayer {

glm::vec4 GetTeamColor(std::int32_t team) {
    if (team < 0 || team >= std::int32_t(kTeamPalette.size())) return kTeamPalette.back();
    return kTeamPalette[std::size_t(team)];
}

}  // namespace vantrel::multiplayer
