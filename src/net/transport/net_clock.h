#pragma once
/// The millisecond clock behind every time-out, resend and ping of the transports. The running game
/// uses the steady system clock; tests hand in a `ManualNetClock` and move it forward, so minutes of
/// silence pass in a moment. Times are unsigned 32-bit milliseconds and wrap after 49 days; every
/// comparison is a wrapping difference. Thread-safe.

#include <atomic>
#include <cstdint>

namespace MyFramework::Network {

class NetClock {
public:
    virtual ~NetClock() = default;
    /// Milliseconds since some fixed start; advances on its own between frames.
    virtual std::uint32_t RealtimeMilliseconds() const = 0;
};

/// The steady system clock, counted from the first call in the process.
NetClock& SystemNetClock();

/// A clock that moves only when told to.
class ManualNetClock final : public NetClock {
public:
    explicit ManualNetClock(std::uint32_t start = 1000) : now_(start) {}
    std::uint32_t RealtimeMilliseconds() const override { return now_.load(); }
    void Advance(std::uint32_t milliseconds) { now_ += milliseconds; }

private:
    std::atomic<std::uint32_t> now_;
};

/// Milliseconds from `since` to `now`, correct across the 32-bit wrap. A `since` slightly after
/// `now` (another thread stamped it after this one read the clock) counts as no time at all, not
/// as 49 days.
inline std::uint32_t Elapsed(std::uint32_t now, std::uint32_t since) {
    const std::uint32_t difference = now - since;
    return static_cast<std::int32_t>(difference) < 0 ? 0 : difference;
}

}  // namespace MyFramework::Network
