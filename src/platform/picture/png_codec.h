#pragma once
/// PNG files to and from `Image` (top row first), through libpng. Stateless and
/// thread-safe. Decoding refuses pictures wider or taller than `kMaxPictureSide`.

#include "platform/picture/image.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

/// Empty (and one log line "picture: ...") when the bytes are not a PNG we can read.
std::optional<Image> DecodePng(std::span<const std::uint8_t> bytes);
std::vector<std::uint8_t> EncodePng(const Image& image);

bool LooksLikePng(std::span<const std::uint8_t> bytes);

}  // namespace platform
