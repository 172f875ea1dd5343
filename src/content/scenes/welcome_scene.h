#pragma once
/// The first thing the game shows: the pond water with a few soft shapes floating and bobbing in
/// it, bubbles rising, and the calm music. Declarative: the stage, then the things in it.

#include "engine/runtime/runtime.h"
#include "engine/scene/world.h"

namespace vantrel::content {

void BuildWelcomeScene(engine::World& world);

/// Registers the welcome scene under `buildIndex` and loads it.
void ShowWelcomeScene(engine::Runtime& runtime, int buildIndex);

}  // namespace vantrel::content
