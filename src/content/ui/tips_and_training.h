#pragma once
/// The scene pieces of the tips and the tutorial: the planet's tutorial with its replay button,
/// and a tip line for the pause screens. Texts come from the language tables. Main thread only.

#include "engine/scene/object.h"

namespace vantrel::content {

/// The planet tutorial's item in the tables and the settings bool that marks it done.
inline constexpr const char* kPlanetTraining = "Планета";
inline constexpr const char* kPlanetTrainingSave = "TrainingPlanet";

/// Puts the planet's tutorial on the HUD canvas `hud`: it offers the steering chooser to a new
/// player, then shows its slides once, each with a picture of what it teaches; a button under the editor button ("TrainingButton")
/// replays them and fades away while they run. Returns the tutorial's object ("Training").
engine::Object& AddPlanetTraining(engine::Object& hud);

/// A tip line under `parent` ("Tips"): a random tip in a soft strip; a tap shows another. The
/// pause screen asks it for a fresh tip each time it opens (`TipsForGame::NewTipsStr`).
engine::Object& AddTipLine(engine::Object& parent, float width);

}  // namespace vantrel::content
