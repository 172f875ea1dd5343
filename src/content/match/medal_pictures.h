#pragma once
/// The scoreboard's medals for places 1, 2 and 3: gold, silver and bronze discs on a two-coloured
/// ribbon, each with a raised rim, a glossy face and an embossed star, drawn from distance fields
/// in their own colours (not tinted). Made once, on first use; main thread.

#include "engine/render/sprite.h"

namespace vantrel::content {

/// The medal of `place` (1 gold, 2 silver, any other bronze).
engine::Sprite MedalSprite(int place);

}  // namespace vantrel::content
