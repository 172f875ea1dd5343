#pragma once
/// A creature's picture as the library shares it: a square picture whose outer laps of grey
/// blocks carry the creature's record and whose middle shows the creature, rendered on a
/// transparent background and laid over the pond-water backdrop. Pure; safe from any thread
/// (the render itself is library_picture_render.h).

#include "platform/picture/image.h"

#include <cstdint>
#include <span>
#include <vector>

namespace vantrel {

/// The smallest and default side of a creature picture, in pixels.
inline constexpr int kCreaturePictureSide = 880;

/// The backdrop: a soft blue-green depth gradient with a light vignette, opaque.
platform::Image DrawPictureBackdrop(int side);

/// The backdrop with the record written into its frame (throws `PictureCodecError` when the
/// record does not fit a picture of that side).
platform::Image MakeCreaturePicture(std::span<const std::uint8_t> record, int side = kCreaturePictureSide);

/// The same with `creature` (a render of side x side, rows from the top, alpha 0 where there is
/// no creature) blended over the backdrop before the record goes into the frame. Throws
/// `PictureCodecError` when the render is not side x side or the record does not fit.
platform::Image MakeCreaturePicture(std::span<const std::uint8_t> record, const platform::Image& creature, int side);

/// The record carried by a creature picture; `isJpeg` selects the reading that tolerates JPEG's
/// blur. Throws `PictureCodecError` with the last failed check.
std::vector<std::uint8_t> ReadCreaturePicture(const platform::Image& picture, bool isJpeg);

}  // namespace vantrel
