#pragma once
/// One host of the main-thread dispatcher (see my_corutine.h): the work queued on it from any
/// thread, its delayed work, and its resumable tasks. The host is plain: the `MyCorutine`
/// component drives it from the engine's frame and physics step, and `MyCorutine::RunQueued`
/// drives it where no engine runs. Queues are locked; everything else is main thread only.

#include "framework/core/my_enumerator.h"
#include "framework/core/my_safe_collection.h"

#include <atomic>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace MyFramework {

/// A piece of work and the name of the function that queued it, for the log.
struct MyAction {
    std::function<void()> action;
    std::string name;
};

/// One delayed piece of work.
struct MyActionStruct {
    MyAction action;
    std::uint32_t startWaitTimeMilliseconds = 0;
    std::uint32_t waitTimeMilliseconds = 0;
    std::uint32_t frames = 0;
    std::uint32_t startFrames = 0;
};

/// One scheduled task.
struct MyCoroutineStruct {
    EnumeratorRef enumerator;
    std::uint32_t startWaitTimeMilliseconds = 0;
    std::int32_t waitTimeMilliseconds = 0;
    bool removed = false;
};

class DispatcherHost {
public:
    /// Queues work for the next update (any thread). Dropped once the host is dead.
    void Queue(MyAction action);
    /// Queues work due after the delay (any thread).
    void QueueDelayed(MyAction action, std::uint32_t milliseconds, std::uint32_t frames);

    /// Schedules a task whose first step already ran and yielded `yielded`.
    void Schedule(EnumeratorRef enumerator, std::int32_t yielded);
    void Stop(const EnumeratorRef& enumerator);
    void StopAll();

    /// The per-frame update: queued work, due delayed work, then the per-frame tasks.
    void Update();
    /// The physics-step update of the tasks waiting for a physics step.
    void FixedUpdate();

    /// The host's scene is gone: everything queued dies with it, and later work is dropped.
    void Kill();
    bool Dead() const { return dead_; }

    int UpdateTaskCount() const { return static_cast<int>(UpdateFrameCorutine.size()); }
    int FixedTaskCount() const { return static_cast<int>(FixedUpdateFrameCorutine.size()); }
    int DelayedCount() { return actionsWait.Count(); }

private:
    using Entry = std::shared_ptr<MyCoroutineStruct>;

    void RunActions();
    void RunDueDelayedActions();
    void StepFrameTasks();
    static void Remove(std::vector<Entry>& list, const Entry& entry);

    MySafeCollection<std::shared_ptr<MyAction>> actions;
    MySafeCollection<std::shared_ptr<MyActionStruct>> actionsWait;
    std::vector<Entry> UpdateFrameCorutine;
    std::vector<Entry> FixedUpdateFrameCorutine;
    std::atomic<bool> dead_{false};
};

}  // namespace MyFramework
