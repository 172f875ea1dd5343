#pragma once
/// MyCorutine: the main-thread dispatcher ("my coroutine") and the host of the game's own
/// resumable tasks. It is the only road from a worker thread to game objects: a worker hands
/// work to the main thread with `AddActionInMainThread`, and the work runs in the host's next
/// per-frame update, optionally after a delay in milliseconds and frames.
///
/// Two hosts exist at a time: `InScene`, which belongs to the current scene and dies with it
/// (work queued there is dropped when the scene goes), and `All`, kept across scene loads.
/// Each host is a component on its own object ("MyCorutine", "MyCorutineDontDestroy") that the
/// engine steps each frame and each physics step. Where no engine runs (tools, tests of the
/// lower layers), the kept host exists as a plain host and `RunQueued` steps it.
///
/// Tasks (my_enumerator.h) yield 0 (`UpdateFrame`) for the next frame, -1 (`FixedUpdateFrame`)
/// for the next physics step, or n > 0 to wait n seconds; several tasks on a host step the one
/// started last first. Failures of queued work and of task steps are caught and logged
/// ("ActionInMainThread Exception <function>", "UpdateCoroutine Exception <task>",
/// "FixedCoroutine Exception").
///
/// Threads: `AddActionInMainThread` from any thread; everything else on the main thread.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"
#include "framework/core/dispatcher_host.h"
#include "framework/core/my_enumerator.h"

#include <cstdint>
#include <functional>
#include <memory>

namespace MyFramework {

class MyCorutine final : public engine::Component {
public:
    enum class Type { InScene = 0, All = 1 };

    static constexpr std::int32_t UpdateFrame = 0;
    static constexpr std::int32_t FixedUpdateFrame = -1;

    /// The hosts' components while an engine runs them.
    static engine::Ref<MyCorutine> myCorutineInScene;
    static engine::Ref<MyCorutine> myCorutineDontDestroy;

    /// Creates the hosts that are missing: a fresh in-scene host after every scene load, the kept
    /// host once (recording the calling thread as the main thread). With no engine running, only
    /// the plain kept host is made.
    static void Init();

    /// Hands `action` to host `type`. With a delay (milliseconds or frames non-zero) it waits for
    /// both, from any thread. Without one: from a worker it runs in the host's next update; on
    /// the main thread it runs at once, inside this call, and a failure is logged, not passed on.
    /// `caller` names the queuing function in failure lines; leave it to its default.
    static void AddActionInMainThread(std::function<void()> action, Type type = Type::All, std::uint32_t milliseconds = 0,
                                      std::uint32_t frames = 0, const char* caller = __builtin_FUNCTION());

    /// Runs the task's first step now (its exception reaches the caller and nothing is
    /// scheduled), then schedules it on host `type` by what it yielded. Returns the task's
    /// identity for `StopCoroutine`.
    static EnumeratorRef StartCoroutine(EnumeratorRef task, Type type = Type::InScene);
    static EnumeratorRef StartCoroutine(MyRoutine task, Type type = Type::InScene);
    static void StopCoroutine(const EnumeratorRef& task, Type type = Type::InScene);
    /// Empties both task lists of the host; queued and delayed work stays.
    static void StopAllCoroutines(Type type);

    /// The per-frame update of every host that no engine component drives (plain use).
    static void RunQueued();
    /// The physics-step update of the same hosts.
    static void RunQueuedPhysicsStep();

    /// The host itself, for tests and the benchmark; nullptr when it does not exist.
    static std::shared_ptr<DispatcherHost> Host(Type type);

    explicit MyCorutine(std::shared_ptr<DispatcherHost> host) : host_(std::move(host)) {}

    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroyed() override;

private:
    std::shared_ptr<DispatcherHost> host_;
};

}  // namespace MyFramework
