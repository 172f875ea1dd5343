#pragma once
/// The UI's pictures, drawn from distance fields into one atlas at start so that a whole screen
/// of widgets shares one texture: the rounded rectangle of panels and buttons (nine-sliced, the
/// theme's corner radius), a circle, a slider knob, and the button icons. Anti-aliased at every
/// size. White, so that the theme's colours tint them. Made once, on first use; main thread.
///
/// Shapes: "circle", "knob" (a glossy circle), "ring".
/// Icons: "play", "close", "back", "settings", "pause", "home", "plus", "minus", "check", "down", "globe",
/// "star", "heart", "edit", "search", and the abilities' "dart", "bolt" (discharge), "spike",
/// "drop" (poison), and "dna".

#include "engine/render/sprite_atlas.h"

#include <glm/vec4.hpp>

#include <string_view>

namespace vantrel::content {

const engine::SpriteAtlas& UiSprites();

/// The rounded rectangle ("rounded" with a soft rim, "glossy" with a highlight for buttons,
/// "outline" its edge alone).
engine::Sprite UiSprite(std::string_view name);

/// The nine-slice border of the rounded sprites in texels, and the canvas units one texel takes
/// so that the corners have the theme's radius.
glm::vec4 RoundedBorder();
float RoundedSliceScale();

/// The keyboard's focus frame in the theme: the rounded outline in the warm highlight colour.
void InstallKeyboardFocusLook();

}  // namespace vantrel::content
