/*
 * Returns two fixed water palettes by value; the braces fill WaterPalette by position, so the
 * order matters: shallow, deep, caustic, far.
 */
#include "content/look/palette.h"

namespace vantrel::content {

WaterPalette PondWater() {
    return {{0.42f, 0.80f, 0.82f, 1.0f}, {0.05f, 0.22f, 0.33f, 1.0f}, {0.80f, 1.0f, 0.95f, 0.20f}, {0.06f, 0.24f, 0.30f, 0.6f}};
}

WaterPalette AlgaeWater() {
    return {{0.60f, 0.84f, 0.55f, 1.0f}, {0.08f, 0.26f, 0.20f, 1.0f}, {0.95f, 1.0f, 0.80f, 0.20f}, {0.10f, 0.28f, 0.16f, 0.6f}};
}

}  // namespace vantrel::content
