#pragma once
/// The frame loop's view of time, read by game code through `Runtime::Current().Time()`:
/// game time (scaled by `TimeScale`), unscaled and real time, the frame length, the frame
/// counter, the frame cap and the fixed physics step with its accumulator. All of it comes
/// from one injected `Clock`. Seconds unless said otherwise. Main thread only.

#include "engine/time/clock.h"

#include <cstdint>

namespace engine {

class FrameTime {
public:
    /// The physics step the game runs at unless told otherwise: 10 steps a second.
    static constexpr double kDefaultFixedStep = 0.1;
    /// A frame longer than this (a stall, a debugger) counts as this long, so that one slow
    /// frame does not set off a burst of physics steps.
    static constexpr double kDefaultMaxFrameLength = 1.0 / 3.0;

    explicit FrameTime(Clock& clock);

    Clock& GetClock() const { return clock_; }

    /// Starts a frame: waits for the frame cap, then measures the frame and adds its game time
    /// to the physics accumulator. Called by the frame loop only.
    void BeginFrame();
    /// Takes one fixed step out of the accumulator when a whole one is there.
    bool TakePhysicsStep();

    /// Game time since start (stands still while the time scale is 0).
    double Time() const { return NanosecondsToSeconds(gameTime_); }
    /// The game time of the current frame, or of the physics step while one runs.
    double DeltaTime() const { return inPhysicsStep_ ? FixedStep() : NanosecondsToSeconds(gameDelta_); }
    /// Time since start, not scaled (but with long frames cut like game time).
    double UnscaledTime() const { return NanosecondsToSeconds(unscaledTime_); }
    double UnscaledDeltaTime() const { return NanosecondsToSeconds(unscaledDelta_); }
    /// Real time since the loop was made, straight from the clock.
    double RealTime() const { return NanosecondsToSeconds(clock_.Now() - startTime_); }
    /// Frames begun so far; 0 before the first.
    std::uint64_t FrameCount() const { return frameCount_; }

    double TimeScale() const { return timeScale_; }
    /// Negative values count as 0.
    void SetTimeScale(double scale) { timeScale_ = scale > 0.0 ? scale : 0.0; }

    double FixedStep() const { return NanosecondsToSeconds(fixedStep_); }
    /// At least a microsecond.
    void SetFixedStep(double seconds);

    /// Frames a second at most; 0 leaves frames uncapped.
    double FrameCap() const { return frameCap_; }
    void SetFrameCap(double framesPerSecond) { frameCap_ = framesPerSecond > 0.0 ? framesPerSecond : 0.0; }

    double MaxFrameLength() const { return NanosecondsToSeconds(maxFrameLength_); }
    void SetMaxFrameLength(double seconds) { maxFrameLength_ = SecondsToNanoseconds(seconds); }

    /// Set by the loop around the physics steps, so that `DeltaTime` gives the step length.
    void SetInPhysicsStep(bool inStep) { inPhysicsStep_ = inStep; }

private:
    Clock& clock_;
    Nanoseconds startTime_;
    Nanoseconds lastFrameStart_;
    Nanoseconds gameTime_ = 0;
    Nanoseconds gameDelta_ = 0;
    Nanoseconds unscaledTime_ = 0;
    Nanoseconds unscaledDelta_ = 0;
    Nanoseconds accumulator_ = 0;
    Nanoseconds fixedStep_ = SecondsToNanoseconds(kDefaultFixedStep);
    Nanoseconds maxFrameLength_ = SecondsToNanoseconds(kDefaultMaxFrameLength);
    double timeScale_ = 1.0;
    double frameCap_ = 0.0;
    std::uint64_t frameCount_ = 0;
    bool inPhysicsStep_ = false;
};

}  // namespace engine
