#pragma once
/// The match scoreboard on the match HUD, top right under the DNA panel: a titled board whose
/// scroll list holds the ranked rows (`Rating`), and below it the local player's own place. With
/// fewer than two players it gives way, after its wait, to the room's name (`SetupRaiting`).
/// Rows: the place or a medal, the creature's portrait on a disc of the team's colour, the name,
/// and the match DNA beside the helix. Main thread.

namespace engine {
class Object;
}

namespace vantrel::content {

/// The width of the board, the own place and the room's name, in canvas units; they sit one
/// spacing from the right edge.
inline constexpr float kScoreboardWidth = 360.0f;

/// Builds the board under `hud`; `playMode` (the team or solo mark) moves to the board's title
/// while it shows and beside the room's name while it is hidden.
void AddScoreboard(engine::Object& hud, engine::Object& playMode);

}  // namespace vantrel::content
