/*
 * Reads waits from the steady clock, which changes to the system's date do not move, and dates
 * from the system clock.
 */
#include "framework/core/time_source.h"

namespace MyFramework {

std::chrono::nanoseconds SystemTimeSource::Monotonic() const {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
}

std::chrono::system_clock::time_point SystemTimeSource::WallClock() const { return std::chrono::system_clock::now(); }

}  // namespace MyFramework
