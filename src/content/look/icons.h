#pragma once
/// The game's icons and small sprites, drawn from distance fields into one atlas at start:
/// "leaf" (plants), "meat", "dna" (a star), "heart", "bubble", "speck" and "glow" (soft dots
/// for particles). Anti-aliased at every size. Made once, on first use; main thread.

#include "engine/render/sprite_atlas.h"

namespace vantrel::content {

const engine::SpriteAtlas& Icons();

}  // namespace vantrel::content
