#pragma once
// Frames of a test's runtime with a little real time between them, so that the packets of the
// loopback sessions in its world arrive while it runs.

#include <chrono>
#include <functional>
#include <thread>

#include "engine/runtime/runtime.h"

namespace test_support {

/// Runs frames until `done`, at most `limit` frames, pausing `pause` after each; whether `done`.
inline bool FramesUntil(engine::Runtime& runtime, const std::function<bool()>& done, int limit = 3000,
                        std::chrono::microseconds pause = std::chrono::microseconds(500)) {
    for (int i = 0; i < limit; ++i) {
        if (done()) return true;
        runtime.RunFrame();
        std::this_thread::sleep_for(pause);
    }
    return done();
}

/// Runs `count` frames, pausing `pause` after each.
inline void Frames(engine::Runtime& runtime, int count, std::chrono::microseconds pause = std::chrono::microseconds(500)) {
    for (int i = 0; i < count; ++i) {
        runtime.RunFrame();
        std::this_thread::sleep_for(pause);
    }
}

}  // namespace test_support
