#pragma once
/// The editor's screen as it stands for now: the planet's creature shown in the water, its name,
/// level and DNA, a play button ("PlayButton") that takes it to its planet, and a back button
/// ("BackButton") to the universe (the main menu while no universe is installed). Opening it
/// ends the measure of a planet visit (`Respaun::dnk0`). Main thread only.

#include "engine/scene/world.h"

namespace vantrel::content {

void BuildEditorStandInScene(engine::World& world);

}  // namespace vantrel::content
