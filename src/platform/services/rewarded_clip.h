#pragma once
/// The short clip that the local ads stand-in plays as its rewarded video: pond water with
/// drifting light and rising bubbles, drawn frame by frame on demand. RGBA8, rows top to bottom.
/// A pure function of the frame index: any thread.

#include <cstdint>
#include <vector>

namespace platform {

class RewardedClip {
public:
    static constexpr int kWidth = 480;
    static constexpr int kHeight = 270;
    static constexpr int kFramesPerSecond = 15;

    /// The frame shown `elapsedMs` into the clip.
    static int FrameAt(int64_t elapsedMs);
    /// Draws frame `index` into `rgba` (resized to kWidth x kHeight x 4).
    static void Draw(int index, std::vector<uint8_t>& rgba);
};

}  // namespace platform
