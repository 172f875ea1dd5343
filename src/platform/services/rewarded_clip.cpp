/*
 * Paints one frame of an underwater scene into an RGBA buffer on the CPU. Draw turns the frame
 * index into seconds, fills the picture with a depth gradient, moving light and a vignette, then
 * blends the bubbles over it. The bubbles come from a fixed seed and are built once, and their
 * positions follow from time alone, so nothing carries over between frames and they can be drawn
 * in any order.
 */
#include "platform/services/rewarded_clip.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace platform {
namespace {

struct Colour {
    float r, g, b;
};

constexpr Colour kSurface{0.42f, 0.80f, 0.86f};
constexpr Colour kDeep{0.05f, 0.22f, 0.34f};
constexpr int kBubbleCount = 14;
/// The clip was composed at 320 pixels across; sizes and speeds follow its width.
constexpr float kScale = RewardedClip::kWidth / 320.0f;

Colour Mix(Colour a, Colour b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

/// A fixed scatter of bubbles, each with a column, a size, a speed and a phase.
struct Bubble {
    float x, radius, speed, phase;
};

// The order of the calls to next is part of the result: each bubble takes four numbers in turn, so
// adding or moving a call changes the whole scatter.
std::array<Bubble, kBubbleCount> Bubbles() {
    std::array<Bubble, kBubbleCount> bubbles{};
    uint32_t seed = 0x9E3779B9u;
    auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        // The top 24 bits fit a float exactly, so the division by 2^24 gives a value from 0 up to,
        // but not reaching, 1.
        return static_cast<float>(seed >> 8) / 16777216.0f;
    };
    for (Bubble& bubble : bubbles) {
        bubble.x = next() * RewardedClip::kWidth;
        // From 4.5 up to 18 pixels at the scale of 1.5, so Draw can divide by it.
        bubble.radius = (3.0f + next() * 9.0f) * kScale;
        bubble.speed = (12.0f + next() * 30.0f) * kScale;
        bubble.phase = next() * RewardedClip::kHeight;
    }
    return bubbles;
}

uint8_t Byte(float value) { return static_cast<uint8_t>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

int RewardedClip::FrameAt(int64_t elapsedMs) {
    // Multiplying before dividing keeps the fraction: 100 ms gives 1500 / 1000, frame 1. A
    // negative time gives frame 0.
    return static_cast<int>(std::max<int64_t>(0, elapsedMs) * kFramesPerSecond / 1000);
}

void RewardedClip::Draw(int index, std::vector<uint8_t>& rgba) {
    rgba.resize(static_cast<size_t>(kWidth) * kHeight * 4);
    const float time = static_cast<float>(index) / kFramesPerSecond;
    static const auto bubbles = Bubbles();
    for (int y = 0; y < kHeight; ++y) {
        const float depth = static_cast<float>(y) / kHeight;
        for (int x = 0; x < kWidth; ++x) {
            Colour colour = Mix(kSurface, kDeep, depth);
            // Two slow layers of light bands, stronger near the surface.
            const float fx = static_cast<float>(x), fy = static_cast<float>(y);
            const float sx = fx / kScale, sy = fy / kScale;
            const float caustic = std::sin(sx * 0.05f + time * 0.9f + std::sin(sy * 0.07f + time * 0.5f) * 1.8f) *
                                  std::sin(sy * 0.06f - time * 0.7f + std::sin(sx * 0.04f) * 1.5f);
            const float light = std::max(0.0f, caustic) * 0.18f * (1.0f - depth);
            colour = {colour.r + light, colour.g + light, colour.b + light};
            // A soft vignette.
            const float dx = fx / kWidth - 0.5f, dy = fy / kHeight - 0.5f;
            // Falls from 1 at the centre to 0.65 in a corner, where the squares sum to 0.5.
            const float vignette = 1.0f - 0.35f * (dx * dx + dy * dy) * 2.0f;
            const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
            rgba[at] = Byte(colour.r * vignette);
            rgba[at + 1] = Byte(colour.g * vignette);
            rgba[at + 2] = Byte(colour.b * vignette);
            rgba[at + 3] = 255;
        }
    }
    for (const Bubble& bubble : bubbles) {
        // The cycle is the height plus one diameter, so a bubble starts wholly below the bottom
        // edge and wraps once it is wholly above the top, where the jump cannot be seen.
        const float travel = std::fmod(bubble.phase + time * bubble.speed, kHeight + bubble.radius * 2.0f);
        const float cy = kHeight + bubble.radius - travel;
        const float cx = bubble.x + std::sin(time * 1.3f + bubble.phase) * 4.0f * kScale;
        // The box is clipped to the picture, which keeps the pixel index inside the buffer; the
        // extra pixel on each side makes up for the truncation to int.
        const int top = std::max(0, static_cast<int>(cy - bubble.radius) - 1);
        const int bottom = std::min(kHeight - 1, static_cast<int>(cy + bubble.radius) + 1);
        const int left = std::max(0, static_cast<int>(cx - bubble.radius) - 1);
        const int right = std::min(kWidth - 1, static_cast<int>(cx + bubble.radius) + 1);
        for (int y = top; y <= bottom; ++y) {
            for (int x = left; x <= right; ++x) {
                const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy) / bubble.radius;
                if (d > 1.0f) continue;
                // A thin bright rim, a faint body and a highlight towards the top-left.
                const float rim = std::clamp((d - 0.75f) * 4.0f, 0.0f, 1.0f) * (1.0f - std::clamp((d - 0.95f) * 20.0f, 0.0f, 1.0f));
                const float hx = (static_cast<float>(x) - cx) / bubble.radius + 0.35f;
                const float hy = (static_cast<float>(y) - cy) / bubble.radius + 0.35f;
                const float highlight = std::max(0.0f, 1.0f - std::sqrt(hx * hx + hy * hy) * 4.0f);
                const float alpha = std::min(1.0f, 0.12f + rim * 0.5f + highlight * 0.8f);
                const size_t at = (static_cast<size_t>(y) * kWidth + static_cast<size_t>(x)) * 4;
                for (int c = 0; c < 3; ++c) {
                    const float base = static_cast<float>(rgba[at + static_cast<size_t>(c)]) / 255.0f;
                    rgba[at + static_cast<size_t>(c)] = Byte(base + (1.0f - base) * alpha);
                }
            }
        }
    }
}

}  // namespace platform
