#pragma once
/// The colour picker's arithmetic: the hue strip (six sections of 168 steps over 0..1), the
/// saturation/brightness square, and reading a colour back into a hue, a slider position and a
/// cursor. Colours are r, g, b, a in 0..1. Plain functions; any thread.

#include "creature/model/material_collection_key.h"

#include <string>

#include <glm/vec2.hpp>

namespace vantrel::editor {

/// The hue of the strip at slider position f (0..1): six sections of 168 steps.
Colour HueAt(float f);
/// The colour of the square at (x, y) (0..1 each) for hue h.
Colour SquareColour(float x, float y, Colour h);
/// A pure hue and its slider position for colour c (see `NumColorInRedactor::ColorChange`).
struct HueOfColour {
    Colour pureHue{1, 0, 0, 1};
    float position = 0;
};
HueOfColour HueFromColour(Colour c);
/// Where the cursor of the square sits (0..1 each) for colour c of pure hue `pureHue`.
glm::vec2 CursorFromColour(Colour c, Colour pureHue);
/// A number field's text as a channel 0..1: 0..255 over 255, above 255 gives 1, anything else 0.
float ChannelFromText(const std::string& text);

}  // namespace vantrel::editor
