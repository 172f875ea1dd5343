#pragma once
/// The sprites of the planet's water, drawn from distance fields into one atlas at first use:
/// "bubble" (a glassy ring with a glint), "spot" (a soft round shadow of something far below),
/// "plankton" (a blurred radiolarian for the background layers), "net" (a rounded square of fine
/// mesh that fades at its edges), "streak" (a soft drop stretched along x, the grain of a current) and
/// "speck" (a soft dot). All white or pale, so that the spawner's tints show; anti-aliased at
/// every size. Main thread.

#include "engine/render/sprite_atlas.h"

namespace vantrel::content {

const engine::SpriteAtlas& WorldSprites();

}  // namespace vantrel::content
