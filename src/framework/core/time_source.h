#pragma once
/// Where the framework's clock reads time from. The real source reads the system's monotonic
/// and wall clocks; tests and the engine's injectable clock put their own in place, so that
/// minutes of play pass in a fraction of a second. Readings may come from any thread.

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

namespace MyFramework {

class TimeSource {
public:
    virtual ~TimeSource() = default;
    /// A steady count from an arbitrary start; never goes back. Drives every wait and time-out.
    virtual std::chrono::nanoseconds Monotonic() const = 0;
    /// The wall clock, shown to people and used for dates only.
    virtual std::chrono::system_clock::time_point WallClock() const = 0;
    /// The engine's scaled game time in seconds.
    virtual float GameTime() const = 0;
};

/// The system clocks; game time comes from the function given (the engine's), 0 without one.
class SystemTimeSource final : public TimeSource {
public:
    explicit SystemTimeSource(std::function<float()> gameTime = {}) : gameTime_(std::move(gameTime)) {}
    std::chrono::nanoseconds Monotonic() const override;
    std::chrono::system_clock::time_point WallClock() const override;
    float GameTime() const override { return gameTime_ ? gameTime_() : 0.0f; }

private:
    std::function<float()> gameTime_;
};

}  // namespace MyFramework

namespace MyFramework {

/// A clock that moves only when told to: tests run minutes of play in a moment with it.
/// Thread-safe: workers may read while the test thread advances.
class ManualTimeSource final : public TimeSource {
public:
    std::chrono::nanoseconds Monotonic() const override { return std::chrono::nanoseconds(monotonic_.load()); }
    std::chrono::system_clock::time_point WallClock() const override {
        return wallStart_ + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                std::chrono::nanoseconds(monotonic_.load() + wallOffset_.load()));
    }
    float GameTime() const override { return static_cast<float>(gameTime_.load()); }

    /// Moves the monotonic and wall clocks by `step` and game time by `step` x `timeScale`.
    void Advance(std::chrono::nanoseconds step, float timeScale = 1.0f) {
        monotonic_.fetch_add(step.count());
        gameTime_.store(gameTime_.load() + static_cast<double>(step.count()) / 1e9 * static_cast<double>(timeScale));
    }
    /// Sets the wall clock back or forth, as a person changing the device's clock would.
    void ShiftWallClock(std::chrono::nanoseconds shift) { wallOffset_.fetch_add(shift.count()); }
    void SetWallClockStart(std::chrono::system_clock::time_point start) { wallStart_ = start; }

private:
    std::atomic<std::int64_t> monotonic_{0};
    std::atomic<std::int64_t> wallOffset_{0};
    std::atomic<double> gameTime_{0.0};  // kept wide so long runs do not drift
    std::chrono::system_clock::time_point wallStart_ = std::chrono::system_clock::now();
};

}  // namespace MyFramework
