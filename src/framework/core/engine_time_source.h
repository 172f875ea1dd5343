#pragma once
/// The framework clock's source when the engine runs (made on the main thread): the engine's one clock for counters and
/// time-outs, its frame time for the scaled game time, the system's wall clock for dates.
///
/// The thread "MyTime" reads the monotonic time too, but never touches the engine's objects: with
/// the engine's steady clock it reads the same system clock directly; with any other clock (a
/// test's manual clock, which only the main thread may touch) it sees the main thread's last
/// reading, at most a frame old.

#include "engine/time/clock.h"
#include "engine/time/frame_time.h"
#include "framework/core/time_source.h"

#include <atomic>

namespace MyFramework {

class EngineTimeSource final : public TimeSource {
public:
    EngineTimeSource(engine::Clock& clock, const engine::FrameTime& frameTime)
        : clock_(clock),
          frameTime_(frameTime),
          steady_(dynamic_cast<engine::SteadyClock*>(&clock) != nullptr),
          lastReading_(clock.Now()) {}

    std::chrono::nanoseconds Monotonic() const override;
    std::chrono::system_clock::time_point WallClock() const override { return std::chrono::system_clock::now(); }
    /// Main thread only (read by `MyTime::Update`).
    float GameTime() const override { return static_cast<float>(frameTime_.Time()); }

private:
    engine::Clock& clock_;
    const engine::FrameTime& frameTime_;
    bool steady_;
    mutable std::atomic<engine::Nanoseconds> lastReading_{0};
};

}  // namespace MyFramework
