#pragma once
/// TimeContainer: a value with a start time and a period of at least 66 ms, for time-outs in
/// the transports and timed removals. Times are `MyTime::realtimeMilliseconds`; the container is
/// expired when the unsigned difference from `timeStart` is greater than `deltaTime`.
/// Plain fields: its owner guards it.

#include "framework/core/my_time.h"

#include <cstdint>
#include <utility>

namespace MyFramework {

template <typename T>
class TimeContainer {
public:
    static constexpr std::uint32_t kMinimumPeriodMs = 66;

    TimeContainer(T data, std::uint32_t millisecond) : data(std::move(data)) { Update(millisecond); }

    /// Restarts the period from now.
    void Update(std::uint32_t millisecond) {
        timeStart = MyTime::realtimeMilliseconds.load();
        deltaTime = millisecond <= kMinimumPeriodMs ? kMinimumPeriodMs : millisecond;
    }
    /// A negative period is taken by its unsigned bit pattern: a very long period.
    void Update(std::int32_t millisecond0) { Update(static_cast<std::uint32_t>(millisecond0)); }

    bool Expired() const { return MyTime::realtimeMilliseconds.load() - timeStart > deltaTime; }

    std::uint32_t timeStart = 0;
    std::uint32_t deltaTime = kMinimumPeriodMs;
    T data;
};

}  // namespace MyFramework
