#pragma once
/// The look of the health display above a creature: a translucent dark rounded panel with a
/// light rim, a rounded fill (green for your own creature, coral for others) that shrinks from
/// the right, a heart, the level label, the name, and the damage (a star) and resistance (a
/// shield) badges with one to three pips for the match's multipliers. Drawn from distance
/// fields, so every edge is anti-aliased. Main thread.

#include "engine/render/sprite.h"
#include "engine/scene/world.h"

#include <vector>

namespace vantrel {
class HpS;
}

namespace vantrel::content {

/// The badges, weakest first.
std::vector<engine::Sprite> DamageBadges();
std::vector<engine::Sprite> ResistBadges();

/// The display object, hidden until shown, under `parent` at `height` world units above it.
HpS& BuildHealthBar(engine::World& world, engine::Object* parent, float height = 1.45f);

}  // namespace vantrel::content
