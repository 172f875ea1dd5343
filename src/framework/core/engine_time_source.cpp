/*
 * Chooses the reading by calling thread: the main thread reads the engine clock and publishes the
 * value for threads that cannot read a steady clock themselves.
 */
#include "framework/core/engine_time_source.h"

#include "framework/core/main_thread.h"

namespace MyFramework {

std::chrono::nanoseconds EngineTimeSource::Monotonic() const {
    if (MainThread::IsCurrent()) {
        const engine::Nanoseconds now = clock_.Now();
        lastReading_.store(now);
        return std::chrono::nanoseconds(now);
    }
    if (steady_) return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch());
    // This value stands still while the main thread takes no reading.
    return std::chrono::nanoseconds(lastReading_.load());
}

}  // namespace MyFramework
