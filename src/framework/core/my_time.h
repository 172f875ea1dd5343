#pragma once
/// MyTime: the process clock that the game reads instead of asking the platform.
///
/// - `frame`: number of updates since `Init` (0 right after it).
/// - `milliseconds`: whole milliseconds since `Init`, taken once per frame on the main thread.
/// - `realtimeMilliseconds`: the same, refreshed every 10 ms by the thread "MyTime", for worker
///   threads (transport time-outs, round-trip times).
/// - `deltaTime`: seconds between the last two updates, unaffected by the time scale.
/// - `time`: the engine's scaled game time in seconds.
/// - `GetNow()`: the wall-clock date and time of the last update, from any thread.
///
/// All counters come from a monotonic clock, so setting the device's clock never ends or
/// stretches a wait; only `GetNow()` follows the wall clock. Millisecond counters are uint32 and
/// wrap after about 49.7 days: take differences in unsigned 32-bit arithmetic. Every field is
/// atomic: one writer each (the main thread, or "MyTime" for `realtimeMilliseconds`), any reader.

#include "framework/core/time_source.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <memory>
#include <mutex>

namespace MyFramework {

class MyTime {
public:
    static constexpr std::chrono::milliseconds kRealtimePeriod{10};

    static std::atomic<std::uint32_t> milliseconds;
    static std::atomic<std::uint32_t> realtimeMilliseconds;
    static std::atomic<float> deltaTime;
    static std::atomic<float> time;
    static std::atomic<std::uint32_t> frame;

    /// Replaces where time is read from; call before `Init`. Without a call the system clocks are
    /// used and game time stays 0.
    static void SetSource(std::shared_ptr<const TimeSource> source);
    static std::shared_ptr<const TimeSource> Source();
    /// True once `SetSource` has put a source in place.
    static bool HasCustomSource();

    /// Once per process: starts the counters and the thread "MyTime". Later calls do nothing.
    static void Init();
    /// Once per frame, on the main thread.
    static void Update();
    /// The wall-clock time of the last update; any thread.
    static std::chrono::system_clock::time_point GetNow();

    /// Whole milliseconds from `Init` to the source's current monotonic time (wrapping).
    static std::uint32_t MillisecondsNow();
};

}  // namespace MyFramework
