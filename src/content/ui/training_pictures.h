#pragma once
/// The pictures of the planet's training slides, drawn from distance fields: each shows what its
/// slide teaches, in the game's own look (a drop of pond water, round glossy creatures):
/// 0 steering (the stick, a tap and the path the creature swims), 1 eating (a plant and meat in
/// front of an open jaw, DNA rising), 2 the editor (parts picked from a tray onto the body, paid
/// in DNA), 3 fighting (a spiked creature against a bigger hunter, the four ability buttons),
/// 4 growing (one creature through three sizes up to a level star). Pure functions, no GPU.

#include "platform/picture/image.h"

namespace vantrel::content {

/// How many slides have a picture.
inline constexpr int kTrainingPictureCount = 5;
/// The size the pictures are drawn at: the slide shows them at this size on the reference canvas.
inline constexpr int kTrainingPictureWidth = 448;
inline constexpr int kTrainingPictureHeight = 224;

/// The picture of slide `slide` (0 .. kTrainingPictureCount - 1) at `width` x `height` pixels
/// (straight alpha, rounded corners transparent); an empty image for any other slide.
platform::Image DrawTrainingPicture(int slide, int width = kTrainingPictureWidth, int height = kTrainingPictureHeight);

}  // namespace vantrel::content
