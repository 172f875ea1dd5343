#pragma once
/// Threads: a named group of worker threads that one owner (a transport, a session, the match)
/// adds, starts and stops together. Adding does not start a thread; `StartAll` starts whatever
/// is still unstarted. `StopAllTasks` only forgets the threads: they end on their own loops,
/// which the owner must have told to stop first. The group still joins every thread it started
/// when it is destroyed, so its owner never leaves a thread running behind it.
/// Not locked: one owner thread uses a group at a time.

#include "platform/threads/named_thread.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MyFramework {

class Threads {
public:
    Threads() = default;
    ~Threads();
    Threads(const Threads&) = delete;
    Threads& operator=(const Threads&) = delete;

    /// Appends an unstarted thread named `name` that will run `action`.
    void Add(std::function<void()> action, const std::string& name);
    /// Starts, in order of adding, every thread not started yet. A thread that fails to start
    /// is logged and the others still start.
    void StartAll();
    /// Empties the list without aborting anything; the started threads are joined when the
    /// group is destroyed, or by `JoinStopped`.
    void StopAllTasks();
    /// Waits for the threads forgotten by `StopAllTasks`.
    void JoinStopped();

    /// The threads of the group, in the order of adding.
    const std::vector<std::unique_ptr<platform::NamedThread>>& threads() const { return threads_; }

private:
    std::vector<std::unique_ptr<platform::NamedThread>> threads_;
    std::vector<std::unique_ptr<platform::NamedThread>> stopped_;
};

}  // namespace MyFramework
