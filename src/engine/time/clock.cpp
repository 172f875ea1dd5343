/*
 * Reads the monotonic system clock in whole nanoseconds and sleeps the calling thread until a
 * given time, if that still lies ahead.
 */
#include "engine/time/clock.h"

#include <thread>

namespace engine {

Nanoseconds SteadyClock::Now() {
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void SteadyClock::WaitUntil(Nanoseconds time) {
    Nanoseconds remaining = time - Now();
    if (remaining > 0) std::this_thread::sleep_for(std::chrono::nanoseconds(remaining));
}

}  // namespace engine
