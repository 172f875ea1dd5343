/*
 * Waits out the frame cap, measures the time since the last frame and adds its scaled length to
 * the physics accumulator. Each TakePhysicsStep then removes one step while a whole one is left,
 * and the rest carries over to later frames. A frame of 0.25 s at a step of 0.1 gives two steps
 * and leaves 0.05.
 */
#include "engine/time/frame_time.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr Nanoseconds kShortestFixedStep = 1'000;

}  // namespace

FrameTime::FrameTime(Clock& clock) : clock_(clock), startTime_(clock.Now()), lastFrameStart_(startTime_) {}

void FrameTime::BeginFrame() {
    if (frameCap_ > 0.0 && frameCount_ > 0) {
        Nanoseconds frameLength = SecondsToNanoseconds(1.0 / frameCap_);
        clock_.WaitUntil(lastFrameStart_ + frameLength);
    }
    Nanoseconds now = clock_.Now();
    // The first frame has no length: nothing happened before it.
    unscaledDelta_ = frameCount_ == 0 ? 0 : std::clamp<Nanoseconds>(now - lastFrameStart_, 0, maxFrameLength_);
    // The real start is kept even when the length was cut, so the rest of a stall is dropped, not
    // made up later.
    lastFrameStart_ = now;
    gameDelta_ = timeScale_ == 1.0 ? unscaledDelta_
                                   : static_cast<Nanoseconds>(std::llround(static_cast<double>(unscaledDelta_) * timeScale_));
    unscaledTime_ += unscaledDelta_;
    gameTime_ += gameDelta_;
    accumulator_ += gameDelta_;
    ++frameCount_;
}

bool FrameTime::TakePhysicsStep() {
    if (accumulator_ < fixedStep_) return false;
    accumulator_ -= fixedStep_;
    return true;
}

void FrameTime::SetFixedStep(double seconds) {
    fixedStep_ = std::max(SecondsToNanoseconds(seconds), kShortestFixedStep);
}

}  // namespace engine
