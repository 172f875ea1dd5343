#pragma once
/// MyFrameworksManager: brings the framework up and takes it down (the name reads "my frameworks'
/// manager"). Its static thread tools are used everywhere:
///
/// `active` is true from start and cleared once, on the main thread, when the application quits;
/// every framework worker loop polls it and ends at its next poll. Threads started through
/// `StartThread` are kept here (the caller holds no handle) and joined by `JoinThreads`, which the
/// quit sequence calls after clearing `active`, so no framework thread outlives the orderly end
/// of the process. The thread tools are thread-safe.

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace MyFramework {

class MyFrameworksManager {
public:
    /// The reasons passed to `CloseProcess`.
    enum class CloseType { ANR = 0, TimeToClose = 1, InUpdate = 2, ReopenProcess = 3, ServerDestroy = 4, ReloadTime = 5 };

    /// Process-wide run flag; read freely, cleared only through `ClearActive`.
    static std::atomic<bool> active;

    /// Creates a thread named `name` that runs `body` and starts it at once. Throws
    /// std::system_error when the system refuses; the caller handles that.
    static void StartThread(std::function<void()> body, const std::string& name);

    /// Clears `active` and wakes every loop sleeping in `SleepWhileActive`. Main thread, at quit.
    static void ClearActive();

    /// Waits for every thread started through `StartThread`. Call after `ClearActive`.
    static void JoinThreads();

    /// Number of started threads whose body has not returned yet.
    static int RunningThreads();

    /// Sleeps up to `duration`, waking early when `active` is cleared; answers `active`.
    /// Worker loops use it so that quitting does not wait a whole period for them.
    static bool SleepWhileActive(std::chrono::milliseconds duration);

    /// Has no effect; the session layer calls it when it gives up on a connection.
    static void CloseProcess(CloseType closeType, bool force);
};

}  // namespace MyFramework
