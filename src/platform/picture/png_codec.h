#pragma once
/// PNG files to and from `RgbaImage` (bottom row first), through libpng. Stateless and
/// thread-safe. Decoding refuses pictures wider or taller than `kMaxPictureSide`.

#include "platform/picture/rgba_image.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Empty (and one log line "picture: ...") when the bytes are not a PNG we can read.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const RgbaImage& image);

bool LooksLikePng(std::span<const std::uint8_t> bytes);

}  // namespace platform
