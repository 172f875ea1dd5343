#include "framework/core/engine_time_source.h"

#include "framework/core/main_thread.h"

namespace MyFramework {

std::chrono::nanoseconds EngineTimeSource::Monotonic() const {
    if (readFromAnyThread_ || MainThread::IsCurrent()) {
        const engine::Nanoseconds now = clock_.Now();
        lastReading_.store(now);
        return std::chrono::nanoseconds(now);
    }
    return std::chrono::nanoseconds(lastReading_.load());
}

}  // namespace MyFramework
