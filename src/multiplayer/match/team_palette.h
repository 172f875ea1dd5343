#pragma once
/// The eight team colours of a match, one palette for everything that shows a team: the
/// scoreboard's team marks, the colours the room server gives its teams and the overlay colours
/// of the picture decor. Straight alpha; every entry has alpha 0.4, which the players' marks
/// raise to 1 where they need a solid colour.

#include <array>
#include <cstdint>

#include <glm/vec4.hpp>

namespace vantrel::multiplayer {

inline constexpr std::array<glm::vec4, 8> kTeamPalette{{
    {0.2f, 0.9f, 0.2f, 0.4f},  // green
    {0.2f, 0.2f, 0.9f, 0.4f},  // blue
    {0.2f, 0.9f, 0.9f, 0.4f},  // cyan
    {0.9f, 0.9f, 0.2f, 0.4f},  // yellow
    {0.9f, 0.5f, 0.9f, 0.4f},  // pink
    {0.9f, 0.9f, 0.9f, 0.4f},  // white
    {0.2f, 0.2f, 0.2f, 0.4f},  // black
    {0.9f, 0.2f, 0.2f, 0.4f},  // red
}};

/// The colour of `team` (0..7); any other number reads as the last entry, red.
glm::vec4 GetTeamColor(std::int32_t team);

}  // namespace vantrel::multiplayer
