#pragma once
/// The framework clock's source when the engine runs: the engine's one clock for counters and
/// time-outs, its frame time for the scaled game time, the system's wall clock for dates.
///
/// The thread "MyTime" reads the monotonic time too. A clock that may be read from any thread
/// (the engine's steady clock) is read directly; a clock that only the main thread may touch
/// (a test's manual clock) is read on the main thread, and other threads see its last reading,
/// at most a frame old.

#include "engine/time/clock.h"
#include "engine/time/frame_time.h"
#include "framework/core/time_source.h"

#include <atomic>

namespace MyFramework {

class EngineTimeSource final : public TimeSource {
public:
    EngineTimeSource(engine::Clock& clock, const engine::FrameTime& frameTime, bool readFromAnyThread)
        : clock_(clock), frameTime_(frameTime), readFromAnyThread_(readFromAnyThread) {}

    std::chrono::nanoseconds Monotonic() const override;
    std::chrono::system_clock::time_point WallClock() const override { return std::chrono::system_clock::now(); }
    /// Main thread only (read by `MyTime::Update`).
    float GameTime() const override { return static_cast<float>(frameTime_.Time()); }

private:
    engine::Clock& clock_;
    const engine::FrameTime& frameTime_;
    bool readFromAnyThread_;
    mutable std::atomic<engine::Nanoseconds> lastReading_{0};
};

}  // namespace MyFramework
