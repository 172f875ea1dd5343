// The thread tools of the framework manager: the run flag, started threads and their joining.
#include "framework/core/my_frameworks_manager.h"

#include "platform/threads/named_thread.h"

#include <algorithm>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <vector>

namespace MyFramework {
namespace {

std::mutex wakeMutex;
std::condition_variable wakeOnQuit;

/// The started threads. A process that ends without the quit sequence (a tool, a test) still
/// stops and joins them on the way out instead of hanging in a running thread's destructor.
struct StartedThreads {
    std::vector<std::unique_ptr<platform::NamedThread>> list;
    ~StartedThreads() {
        MyFrameworksManager::ClearActive();
        for (auto& thread : list) thread->Join();
    }
};

std::mutex threadsMutex;
StartedThreads started;
auto& startedThreads = started.list;

/// Joins and drops threads that have already ended (one-task threads such as a connect attempt),
/// so the list does not grow over a long run.
void DropFinishedLocked() {
    std::erase_if(startedThreads, [](const auto& thread) { return thread->Finished(); });
}

}  // namespace

std::atomic<bool> MyFrameworksManager::active{true};

void MyFrameworksManager::StartThread(std::function<void()> body, const std::string& name) {
    auto thread = std::make_unique<platform::NamedThread>(name, std::move(body));
    thread->Start();
    std::lock_guard lock(threadsMutex);
    DropFinishedLocked();
    startedThreads.push_back(std::move(thread));
}

void MyFrameworksManager::ClearActive() {
    std::lock_guard lock(wakeMutex);
    active.store(false);
    wakeOnQuit.notify_all();
}

void MyFrameworksManager::CloseProcess(CloseType, bool) {}

void MyFrameworksManager::JoinThreads() {
    std::vector<std::unique_ptr<platform::NamedThread>> toJoin;
    {
        std::lock_guard lock(threadsMutex);
        toJoin.swap(startedThreads);
    }
    for (auto& thread : toJoin) thread->Join();
}

int MyFrameworksManager::RunningThreads() {
    std::lock_guard lock(threadsMutex);
    return static_cast<int>(std::count_if(startedThreads.begin(), startedThreads.end(),
                                          [](const auto& thread) { return !thread->Finished(); }));
}

bool MyFrameworksManager::SleepWhileActive(std::chrono::milliseconds duration) {
    std::unique_lock lock(wakeMutex);
    wakeOnQuit.wait_for(lock, duration, [] { return !active.load(); });
    return active.load();
}

}  // namespace MyFramework
