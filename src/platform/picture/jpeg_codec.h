#pragma once
/// JPEG files to and from `Image` (top row first), through libjpeg-turbo. Alpha is not
/// kept (a decoded picture is opaque). Stateless and thread-safe. Decoding refuses pictures wider
/// or taller than `kMaxPictureSide`.

#include "platform/picture/image.h"

#include <optional>
#include <span>
#include <vector>

namespace platform {

inline constexpr int kDefaultJpegQuality = 90;

/// Empty (and one log line "picture: ...") when the bytes are not a JPEG we can read.
std::optional<Image> DecodeJpeg(std::span<const std::uint8_t> bytes);
/// Empty when the image cannot be encoded (zero size).
std::vector<std::uint8_t> EncodeJpeg(const Image& image, int quality = kDefaultJpegQuality);

bool LooksLikeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace platform
