#pragma once
/// Which thread is the engine's main thread. Recorded once, by the dispatcher's first `Init`,
/// before any framework worker starts; read from any thread to decide whether work may run at once.

#include <thread>

namespace MyFramework {

class MainThread {
public:
    /// Records the calling thread as the main thread (the first call wins).
    static void Record();
    /// True on the recorded main thread; false everywhere while nothing is recorded.
    static bool IsCurrent();
    static bool Recorded();
};

}  // namespace MyFramework
