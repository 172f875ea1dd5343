#pragma once
/// The single game's prompt after the creature's first new level on a planet: "New level!",
/// a line that the universe holds new planets, and the two answers, keep swimming (Escape
/// too) or go to the universe. It has a canvas of its own above the pause menu and under the
/// message boxes. Main thread only.

#include "engine/scene/world.h"

namespace vantrel::screens {
class GrowthPrompt;
}

namespace vantrel::content {

/// Builds the hidden prompt ("Perst") and the watcher that offers it ("GrowthPrompt").
screens::GrowthPrompt& AddGrowthPrompt(engine::World& world);

}  // namespace vantrel::content
