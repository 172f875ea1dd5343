#pragma once
/// Tileable procedural textures: fractal noise, caustics (the bright net of light that a wavy
/// surface throws on the bottom) and creature skin patterns. Each tiles seamlessly, so it can
/// repeat across the screen. Deterministic for a seed; no GPU needed.

#include "platform/picture/image.h"

#include <cstdint>

namespace vantrel::content {

/// Fractal noise in grey (alpha 1); `period` cells across the tile (a power of two up to 64).
platform::Image TileableNoise(int size, int period, int octaves, std::uint32_t seed);

/// Caustic light lines, white on transparent black, `cells` light cells across the tile.
platform::Image Caustics(int size, int cells, std::uint32_t seed);

enum class SkinPattern { Spots, Stripes, Net, Speckles };

/// A grey pattern (white marks on black, alpha 1) that the creature shader mixes into its colours.
platform::Image SkinPatternImage(SkinPattern pattern, int size, std::uint32_t seed);

}  // namespace vantrel::content
