#pragma once
/// The one clock behind frames, game time and time-outs. The game runs on the monotonic
/// `SteadyClock`; tests inject a `ManualClock`, whose waits return at once by moving its time
/// forward, so that a capped frame loop runs minutes of play in a fraction of a second with
/// exactly the same arithmetic as real play. Times are whole nanoseconds since an arbitrary
/// start, so frame lengths and the physics accumulator add up exactly.

#include <chrono>
#include <cstdint>

namespace engine {

using Nanoseconds = std::int64_t;

constexpr Nanoseconds kNanosecondsPerSecond = 1'000'000'000;

constexpr Nanoseconds SecondsToNanoseconds(double seconds) {
    return static_cast<Nanoseconds>(seconds * static_cast<double>(kNanosecondsPerSecond) + (seconds < 0 ? -0.5 : 0.5));
}
constexpr double NanosecondsToSeconds(Nanoseconds nanoseconds) {
    return static_cast<double>(nanoseconds) / static_cast<double>(kNanosecondsPerSecond);
}

class Clock {
public:
    virtual ~Clock() = default;
    /// The current time; never goes back.
    virtual Nanoseconds Now() = 0;
    /// Returns once `Now()` has reached `time` (at once if it already has).
    virtual void WaitUntil(Nanoseconds time) = 0;
};

/// Real time from the system's monotonic clock (not the date, which the user may change).
class SteadyClock final : public Clock {
public:
    Nanoseconds Now() override;
    void WaitUntil(Nanoseconds time) override;
};

/// Time that moves only when told to: by `Advance`, or by a wait, which jumps to its end.
class ManualClock final : public Clock {
public:
    Nanoseconds Now() override { return now_; }
    void WaitUntil(Nanoseconds time) override {
        if (time > now_) now_ = time;
    }
    void Advance(Nanoseconds by) {
        if (by > 0) now_ += by;
    }
    void AdvanceSeconds(double seconds) { Advance(SecondsToNanoseconds(seconds)); }

private:
    Nanoseconds now_ = 0;
};

}  // namespace engine
