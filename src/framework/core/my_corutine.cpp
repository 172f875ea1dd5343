/*
 * Routes work and tasks to one of two shared DispatcherHost objects, kept in a record guarded by a
 * mutex. Init records the main thread, fills in the hosts and, where an engine runs, gives each a
 * component that steps it; hosts without one are stepped by RunQueued and RunQueuedPhysicsStep.
 * The lock covers only pointers and flags and is not held during a step, so running work may queue
 * more or start tasks.
 */
#include "framework/core/my_corutine.h"

#include "engine/runtime/runtime.h"
#include "engine/scene/object.h"
#include "framework/core/main_thread.h"
#include "framework/core/my_debug.h"

#include <mutex>

namespace MyFramework {
namespace {

// The mutex guards the two pointers and both flags. It is not recursive, so HostFor must not be
// called while it is held.
struct Hosts {
    std::mutex mutex;
    std::shared_ptr<DispatcherHost> inScene;
    std::shared_ptr<DispatcherHost> all;
    bool inSceneDriven = false;  // stepped by an engine component
    bool allDriven = false;
};

Hosts& TheHosts() {
    static Hosts hosts;
    return hosts;
}

/// The kept host is made on first use, so work can be queued before the engine starts.
std::shared_ptr<DispatcherHost> HostFor(MyCorutine::Type type) {
    auto& hosts = TheHosts();
    std::lock_guard lock(hosts.mutex);
    // Not made on demand like the kept host: before the first Init this is null, and work queued
    // for it is dropped.
    if (type == MyCorutine::Type::InScene) return hosts.inScene;
    if (!hosts.all) hosts.all = std::make_shared<DispatcherHost>();
    return hosts.all;
}

engine::Ref<MyCorutine> MakeHostObject(const char* name, std::shared_ptr<DispatcherHost> host, bool keep) {
    engine::Object& object = engine::Runtime::Current().GetWorld().CreateObject(name);
    if (keep) object.DontDestroyOnLoad();
    return engine::Ref<MyCorutine>(object.AddComponent<MyCorutine>(std::move(host)));
}

/// Steps the hosts that no engine component drives, outside the lock: a step may queue more work.
void StepUndrivenHosts(void (DispatcherHost::*step)()) {
    // These copies keep a host alive through its step even if the record lets go of it meanwhile.
    std::shared_ptr<DispatcherHost> plain[2];
    {
        auto& hosts = TheHosts();
        std::lock_guard lock(hosts.mutex);
        if (!hosts.inSceneDriven) plain[0] = hosts.inScene;
        if (!hosts.allDriven) plain[1] = hosts.all;
    }
    for (auto& host : plain) {
        if (host) (host.get()->*step)();
    }
}

}  // namespace

engine::Ref<MyCorutine> MyCorutine::myCorutineInScene;
engine::Ref<MyCorutine> MyCorutine::myCorutineDontDestroy;

void MyCorutine::Init() {
    MainThread::Record();
    auto& hosts = TheHosts();
    const bool engineRuns = engine::Runtime::Exists();
    // Fetched first so that the component takes over the very host that may already hold work
    // queued before the engine started.
    std::shared_ptr<DispatcherHost> keptHost = HostFor(Type::All);
    if (engineRuns && !myCorutineDontDestroy) {
        myCorutineDontDestroy = MakeHostObject("MyCorutineDontDestroy", keptHost, true);
        std::lock_guard lock(hosts.mutex);
        hosts.allDriven = true;
    }
    if (engineRuns && !myCorutineInScene) {
        auto sceneHost = std::make_shared<DispatcherHost>();
        {
            std::lock_guard lock(hosts.mutex);
            // Published before the component is created, and the lock is released again before the
            // engine is called.
            hosts.inScene = sceneHost;
            hosts.inSceneDriven = true;
        }
        myCorutineInScene = MakeHostObject("MyCorutine", std::move(sceneHost), false);
    }
    if (!engineRuns) {
        std::lock_guard lock(hosts.mutex);
        // Without an engine the in-scene host is a plain one too; a live one is kept with its
        // work, and only a missing or dead one is replaced.
        if (!hosts.inScene || hosts.inScene->Dead()) hosts.inScene = std::make_shared<DispatcherHost>();
    }
}

void MyCorutine::AddActionInMainThread(std::function<void()> action, Type type, std::uint32_t milliseconds,
                                       std::uint32_t frames, const char* caller) {
    MyAction work{std::move(action), caller != nullptr ? caller : "action"};
    // Tested before the thread, so a delayed action goes through the host even on the main thread:
    // 0 milliseconds and 1 frame is queued, not run here.
    if (milliseconds != 0 || frames != 0) {
        if (auto host = HostFor(type)) host->QueueDelayed(std::move(work), milliseconds, frames);
        return;
    }
    // Also true for every thread until Init has recorded one, so early calls are queued. Past this
    // point the action runs at once and the type no longer matters.
    if (!MainThread::IsCurrent()) {
        if (auto host = HostFor(type)) host->Queue(std::move(work));
        return;
    }
    if (!work.action) return;
    try {
        work.action();
    } catch (const std::exception& error) {
        MyDebug::Log(error);
    } catch (...) {
        MyDebug::Log("unknown exception in " + work.name, MyDebug::LogViewType::Full);
    }
}

EnumeratorRef MyCorutine::StartCoroutine(EnumeratorRef task, Type type) {
    if (!task) return task;
    // Runs before the host is looked up, so the first step happens even when there is no host to
    // carry the task on.
    const bool more = task->MoveNext();
    // A task that ended in its first step has nothing left to schedule.
    if (!more) return task;
    if (auto host = HostFor(type)) host->Schedule(task, task->Current());
    return task;
}

EnumeratorRef MyCorutine::StartCoroutine(MyRoutine task, Type type) {
    return StartCoroutine(std::make_shared<MyRoutine>(std::move(task)), type);
}

void MyCorutine::StopCoroutine(const EnumeratorRef& task, Type type) {
    // Only the host of the given type is asked, so pass the type the task was started with.
    if (auto host = HostFor(type)) host->Stop(task);
}

void MyCorutine::StopAllCoroutines(Type type) {
    if (auto host = HostFor(type)) host->StopAll();
}

std::shared_ptr<DispatcherHost> MyCorutine::Host(Type type) { return HostFor(type); }

void MyCorutine::RunQueued() { StepUndrivenHosts(&DispatcherHost::Update); }

void MyCorutine::RunQueuedPhysicsStep() { StepUndrivenHosts(&DispatcherHost::FixedUpdate); }

void MyCorutine::OnFrame() { host_->Update(); }

void MyCorutine::OnPhysicsStep() { host_->FixedUpdate(); }

void MyCorutine::OnDestroyed() {
    // Work queued on a host whose scene is gone dies with it; the static keeps naming the dead
    // host until the next scene's framework manager makes a new one.
    host_->Kill();
    auto& hosts = TheHosts();
    std::lock_guard lock(hosts.mutex);
    // An in-scene component fails this test and leaves the kept host alone. Once the kept entry is
    // cleared, the next HostFor call makes a plain host, which RunQueued steps because the flag is
    // down.
    if (hosts.all == host_) {
        hosts.all.reset();
        hosts.allDriven = false;
    }
}

}  // namespace MyFramework
