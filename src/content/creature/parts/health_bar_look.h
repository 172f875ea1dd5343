#pragma once
/// The look of the health display above a creature: a translucent dark rounded panel with a
/// light rim, a rounded fill (green for your own creature, coral for others) that shrinks from
/// the right, a heart, the level label, the name, and the damage (a star) and resistance (a
/// shield) badges with one to three pips for the match's multipliers; in a match also the team
/// ring and the factor halos round the creature. Drawn from distance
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

/// Makes the creature under `root` a match player's: the display's second set (the bar, level and
/// name others see) is switched on, the damage and resistance badges sit right of the bar (shown
/// for factors above 1), a ring under the creature takes its team's colour, and three soft halos
/// (damage, resistance, both) wait to fade in with the chosen factors.
void DressMatchCreature(engine::World& world, engine::Object& root);

}  // namespace vantrel::content
