/*
 * Runs queued work, due delayed work and resumable tasks, in that order within one `Update`. A
 * task moves between the frame list and the physics list by the value its last step yielded: -1
 * for the next physics step, a positive number for a wait in seconds, 0 for the next frame. Walks
 * go over copies of the lists, and the shared `removed` flag tells them that an entry was stopped
 * meanwhile. `Kill` sets `dead_`, which the loops check between items so that nothing further
 * starts.
 */
#include "framework/core/dispatcher_host.h"

#include "framework/core/my_debug.h"
#include "framework/core/my_time.h"

#include <algorithm>

namespace MyFramework {
namespace {

constexpr std::int32_t kNextPhysicsStep = -1;
constexpr std::int32_t kMillisecondsPerSecond = 1000;

// An empty function is skipped, and an exception is logged and swallowed so that the rest of the
// queue still runs.
void RunLogged(const MyAction& work) {
    if (!work.action) return;
    try {
        work.action();
    } catch (...) {
        MyDebug::Log("ActionInMainThread Exception " + work.name, MyDebug::LogViewType::Full);
    }
}

/// Wait for a yield of n seconds; values that would overflow the int32 wait are held at its top.
std::int32_t WaitFor(std::int32_t seconds) {
    // This is 2147483 seconds, or 2147483000 ms; one second more would overflow int32.
    constexpr std::int32_t kLongestSeconds = INT32_MAX / kMillisecondsPerSecond;
    return std::min(seconds, kLongestSeconds) * kMillisecondsPerSecond;
}

}  // namespace

void DispatcherHost::Queue(MyAction action) {
    if (dead_) return;
    actions.Add(std::make_shared<MyAction>(std::move(action)));
}

void DispatcherHost::QueueDelayed(MyAction action, std::uint32_t milliseconds, std::uint32_t frames) {
    if (dead_) return;
    auto delayed = std::make_shared<MyActionStruct>();
    delayed->action = std::move(action);
    delayed->startWaitTimeMilliseconds = MyTime::milliseconds.load();
    delayed->waitTimeMilliseconds = milliseconds;
    delayed->frames = frames;
    delayed->startFrames = MyTime::frame.load();
    actionsWait.Add(std::move(delayed));
}

void DispatcherHost::Schedule(EnumeratorRef enumerator, std::int32_t yielded) {
    if (dead_) return;
    auto entry = std::make_shared<MyCoroutineStruct>();
    entry->enumerator = std::move(enumerator);
    entry->startWaitTimeMilliseconds = MyTime::milliseconds.load();
    if (yielded == kNextPhysicsStep) {
        // A negative wait makes the task due at once when a yield of 0 later moves it to the frame
        // list, even within the same millisecond.
        entry->waitTimeMilliseconds = -kMillisecondsPerSecond;
        FixedUpdateFrameCorutine.push_back(std::move(entry));
    } else {
        entry->waitTimeMilliseconds = yielded > 0 ? WaitFor(yielded) : 0;
        UpdateFrameCorutine.push_back(std::move(entry));
    }
}

// `entry` must not refer to an element of `list`, since std::erase shifts elements while
// comparing; the callers pass one from their copy.
void DispatcherHost::Remove(std::vector<Entry>& list, const Entry& entry) {
    entry->removed = true;
    std::erase(list, entry);
}

void DispatcherHost::Stop(const EnumeratorRef& enumerator) {
    auto matches = [&](const Entry& entry) {
        if (entry->enumerator != enumerator) return false;
        // A running walk holds its own copy of the list, so erasing alone would not keep it from
        // stepping this task.
        entry->removed = true;
        return true;
    };
    std::erase_if(UpdateFrameCorutine, matches);
    std::erase_if(FixedUpdateFrameCorutine, matches);
}

void DispatcherHost::StopAll() {
    for (auto& entry : UpdateFrameCorutine) entry->removed = true;
    for (auto& entry : FixedUpdateFrameCorutine) entry->removed = true;
    UpdateFrameCorutine.clear();
    FixedUpdateFrameCorutine.clear();
}

void DispatcherHost::Kill() {
    // Set first, so that `Queue` calls arriving during the clearing are dropped. One already past
    // its check may still add work, but `Update` no longer runs it.
    dead_ = true;
    StopAll();
    actions.GetDataAndClear();
    actionsWait.Destroy();
}

void DispatcherHost::Update() {
    if (dead_) return;
    RunActions();
    RunDueDelayedActions();
    StepFrameTasks();
}

void DispatcherHost::RunActions() {
    // One take of the whole queue: work queued while it runs waits for the next frame.
    const auto queued = actions.GetDataAndClear();
    for (const auto& work : *queued) {
        if (dead_) return;
        if (work) RunLogged(*work);
    }
}

void DispatcherHost::RunDueDelayedActions() {
    const auto waiting = actionsWait.GetData(false);
    const std::uint32_t now = MyTime::milliseconds.load();
    const std::uint32_t frame = MyTime::frame.load();
    for (const auto& delayed : *waiting) {
        if (dead_) return;
        // Unsigned subtraction holds across a counter wrap: from 4294967290 to 10 is 16.
        const std::uint32_t elapsedMilliseconds = now - delayed->startWaitTimeMilliseconds;
        const std::uint32_t elapsedFrames = frame - delayed->startFrames;
        // Both limits must be exceeded, not just reached: with `frames` 2, work queued at frame 10
        // is due from frame 13 on, if its time has passed too.
        if (elapsedMilliseconds <= delayed->waitTimeMilliseconds || elapsedFrames <= delayed->frames) continue;
        actionsWait.Remove(delayed);
        RunLogged(delayed->action);
    }
}

void DispatcherHost::StepFrameTasks() {
    // The walk covers the entries present when it began, the last added first; tasks started or
    // moved during the walk are first considered next frame.
    const std::vector<Entry> walk = UpdateFrameCorutine;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        const Entry& entry = *it;
        if (entry->removed || dead_) continue;
        const std::uint32_t elapsed = MyTime::milliseconds.load() - entry->startWaitTimeMilliseconds;
        // Widened to 64 bits because a plain comparison would turn a wait of -1000 into 4294966296
        // and hold the task back. A wait of 0 still needs the clock to move by at least 1 ms.
        if (static_cast<std::int64_t>(elapsed) <= static_cast<std::int64_t>(entry->waitTimeMilliseconds)) continue;
        try {
            const bool more = entry->enumerator->MoveNext();
            if (entry->removed) continue;  // the step stopped its own task
            if (!more) {
                Remove(UpdateFrameCorutine, entry);
                continue;
            }
            const std::int32_t yielded = entry->enumerator->Current();
            if (yielded == kNextPhysicsStep) {
                Remove(UpdateFrameCorutine, entry);
                // Undoes the flag set by `Remove`: the entry lives on in the physics list, whose
                // walk would skip it otherwise.
                entry->removed = false;
                FixedUpdateFrameCorutine.push_back(entry);
            } else if (yielded > 0) {
                // A yield of 0 touches neither field, so the wait that is already over stays over
                // and the task runs again next frame.
                entry->startWaitTimeMilliseconds = MyTime::milliseconds.load();
                entry->waitTimeMilliseconds = WaitFor(yielded);
            }
        } catch (...) {
            MyDebug::Log("UpdateCoroutine Exception " + entry->enumerator->ToString(), MyDebug::LogViewType::Full);
            Remove(UpdateFrameCorutine, entry);
        }
    }
}

void DispatcherHost::FixedUpdate() {
    if (dead_) return;
    const std::vector<Entry> walk = FixedUpdateFrameCorutine;
    for (auto it = walk.rbegin(); it != walk.rend(); ++it) {
        const Entry& entry = *it;
        if (entry->removed || dead_) continue;
        try {
            const bool more = entry->enumerator->MoveNext();
            if (entry->removed) continue;  // the step stopped its own task
            if (!more) {
                Remove(FixedUpdateFrameCorutine, entry);
                continue;
            }
            const std::int32_t yielded = entry->enumerator->Current();
            if (yielded < 0) continue;  // stays for the next physics step
            if (yielded > 0) {
                // A yield of 3 makes the task due in the first frame more than 3000 ms from now.
                entry->startWaitTimeMilliseconds = MyTime::milliseconds.load();
                entry->waitTimeMilliseconds = WaitFor(yielded);
            }
            Remove(FixedUpdateFrameCorutine, entry);
            entry->removed = false;
            UpdateFrameCorutine.push_back(entry);
        } catch (...) {
            // A failure ends this physics step's walk: the tasks before it wait for the next step.
            MyDebug::Log("FixedCoroutine Exception", MyDebug::LogViewType::Full);
            Remove(FixedUpdateFrameCorutine, entry);
            return;
        }
    }
}

}  // namespace MyFramework
