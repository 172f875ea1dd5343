#pragma once
/// A thread with a name (shown by debuggers and `top -H`) that its owner starts and joins.
/// Made unstarted; `Start` runs the body once. Destroying a started thread joins it, so an owner
/// that goes away waits for its thread's loop to end: the owner must first clear whatever that
/// loop polls. Not thread-safe itself: one owner thread starts, joins and destroys it.

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

namespace platform {

class NamedThread {
public:
    NamedThread(std::string name, std::function<void()> body);
    ~NamedThread();
    NamedThread(const NamedThread&) = delete;
    NamedThread& operator=(const NamedThread&) = delete;

    /// Starts the body on a new thread; throws std::system_error when the system refuses, and
    /// std::logic_error when already started.
    void Start();
    bool Started() const { return started_; }
    /// The body has returned (or ended by an exception); joining now does not wait.
    bool Finished() const { return finished_->load(); }
    /// Waits for the body to end; nothing when not started or already joined. Never call it
    /// from the thread itself.
    void Join();
    const std::string& Name() const { return name_; }

private:
    std::string name_;
    std::function<void()> body_;
    std::thread thread_;
    bool started_ = false;
    std::shared_ptr<std::atomic<bool>> finished_ = std::make_shared<std::atomic<bool>>(false);
};

/// Names the calling thread (the system keeps the first 15 bytes).
void SetCurrentThreadName(const std::string& name);

}  // namespace platform
