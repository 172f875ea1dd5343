#pragma once
/// MyMonitor: a two-flag turn-taking hand-shake between the main thread and one worker (the
/// online session's sender). A main-side turn and a worker step never overlap: the main side
/// waits only while a worker step is in progress, and gives up after `countToError` polls
/// (about 750 ms); the worker runs in the window between the main side's release and its next
/// wait. A new monitor starts with the worker waiting, so the main side takes the first turn.
/// Once closed, or once the process quits (`MyFrameworksManager::active` cleared), every wait
/// returns at once and every unblock does nothing; a worker already waiting ends too.
/// One monitor per session; the main side calls the `...InMain...` operations, the worker the
/// `...InOther...` ones.

#include <atomic>
#include <chrono>
#include <mutex>

namespace MyFramework {

class MyMonitor {
public:
    static constexpr int kSleepTimeMs = 5;
    static constexpr int countToError = 150;

    /// `sleepTime` is the pause between two polls on both sides; tests may shorten it.
    explicit MyMonitor(std::chrono::milliseconds sleepTime = std::chrono::milliseconds(kSleepTimeMs));

    /// Main side: waits for its turn and takes it; `error` true means it gave up without taking it.
    void WaitInMain(bool& error);
    /// Main side: ends its turn and lets the worker run.
    void UnblockInMainThread();
    /// Worker: waits for its turn and takes it.
    void WaitInOther();
    /// Worker: ends its step and hands the turn back.
    void UnblockInOtherThread();

    void CloseInMainThread() { closed.store(true); }
    void CloseInOtherThread() { closed.store(true); }
    bool IsClosed() const { return closed.load(); }
    /// Whether the two sides still take turns (not closed, and the process not quitting).
    bool Open() const;

private:
    std::atomic<bool> closed{false};
    std::mutex lockObj;
    bool waitInOther = true;  // guarded by lockObj
    bool waitInMain = false;  // guarded by lockObj
    std::chrono::milliseconds sleepTime;
};

}  // namespace MyFramework
