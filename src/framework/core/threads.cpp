/*
 * Moves threads from `threads_` to `stopped_` and drops them there only after joining. The
 * destructor does both steps and blocks until the threads end.
 */
#include "framework/core/threads.h"

#include "framework/core/my_debug.h"

#include <exception>

namespace MyFramework {

Threads::~Threads() {
    StopAllTasks();
    JoinStopped();
}

void Threads::Add(std::function<void()> action, const std::string& name) {
    threads_.push_back(std::make_unique<platform::NamedThread>(name, std::move(action)));
}

void Threads::StartAll() {
    for (auto& thread : threads_) {
        // Lets `StartAll` be called again after further `Add` calls.
        if (thread->Started()) continue;
        try {
            thread->Start();
        } catch (const std::exception& error) {
            MyDebug::Log(error.what(), MyDebug::LogViewType::Full);
        }
    }
}

void Threads::StopAllTasks() {
    // Appends, so threads from an earlier stop that are not yet joined are kept.
    for (auto& thread : threads_) stopped_.push_back(std::move(thread));
    threads_.clear();
}

void Threads::JoinStopped() {
    for (auto& thread : stopped_) thread->Join();
    stopped_.clear();
}

}  // namespace MyFramework
