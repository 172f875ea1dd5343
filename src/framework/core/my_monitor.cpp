/*
 * Passes a turn between two threads with two flags under one mutex, each side polling and sleeping
 * outside the lock so the other can change the flags. The main side's wait and release bracket its
 * own work, and the worker's pair brackets one step.
 */
#include "framework/core/my_monitor.h"

#include "framework/core/my_frameworks_manager.h"

#include <thread>

namespace MyFramework {

MyMonitor::MyMonitor(std::chrono::milliseconds sleepTime) : sleepTime(sleepTime) {}

bool MyMonitor::Open() const { return !closed.load() && MyFrameworksManager::active.load(); }

void MyMonitor::WaitInMain(bool& error) {
    error = false;
    if (!Open()) return;
    for (int poll = 0; poll < countToError; ++poll) {
        {
            std::lock_guard lock(lockObj);
            if (!waitInMain) {
                waitInOther = true;
                return;
            }
        }
        std::this_thread::sleep_for(sleepTime);
    }
    error = true;
}

void MyMonitor::UnblockInMainThread() {
    if (!Open()) return;
    std::lock_guard lock(lockObj);
    waitInOther = false;
}

void MyMonitor::WaitInOther() {
    if (!Open()) return;
    while (true) {
        {
            std::lock_guard lock(lockObj);
            if (!waitInOther) {
                waitInMain = true;
                return;
            }
        }
        std::this_thread::sleep_for(sleepTime);
        // Quitting must end a waiting worker too, or its owner could never join it.
        if (!Open()) return;
    }
}

void MyMonitor::UnblockInOtherThread() {
    if (!Open()) return;
    std::lock_guard lock(lockObj);
    // Raising waitInOther again limits the worker to one step per release. Both flags change in
    // one hold of the lock, so the main side never sees a half-finished hand-back.
    waitInOther = true;
    waitInMain = false;
}

}  // namespace MyFramework
