#pragma once
/// MyFrameworksManager: brings the framework up and takes it down (the name reads "my frameworks'
/// manager"). Every scene carries one manager object.
///
/// When created: sets the physics step to 0.1 s and registers itself; on the first creation in
/// the process only, it caches the screen, starts the clock (thread "MyTime"), the file roots and
/// the debug log (also as the lower layers' log), sets the shader-global "_AspectK" and starts
/// the cloud-sync thread "CloudSave"; on every creation it makes the dispatcher hosts that are
/// missing. Each frame: the screen cache, then the clock, then the log console.
/// When the application quits: clears `active` (every framework loop ends), saves the current
/// creature and every preference document, waits 1 s on the engine's clock, joins the framework
/// threads and closes the cloud-save client. The saving steps belong to the storage layer, which
/// fills in `Services` at start.
///
/// Its static thread tools are used everywhere:
///
/// `active` is true from start and cleared once, on the main thread, when the application quits;
/// every framework worker loop polls it and ends at its next poll. Threads started through
/// `StartThread` are kept here (the caller holds no handle) and joined by `JoinThreads`, which the
/// quit sequence calls after clearing `active`, so no framework thread outlives the orderly end
/// of the process. The thread tools are thread-safe.

#include "engine/scene/component.h"
#include "engine/scene/ref.h"

#include <atomic>
#include <chrono>
#include <functional>
#include <string>

namespace MyFramework {

class MyFrameworksManager final : public engine::Component {
public:
    /// What the manager calls in the layers above it; any may be empty.
    struct Services {
        /// Body of the thread "CloudSave"; it must end when `active` is cleared.
        std::function<void()> cloudSaveProcess;
        /// Stores the current planet's creature again (at quit).
        std::function<void()> saveNowCreature;
        /// Writes every preference document now (at quit).
        std::function<void()> forceSaveOut;
        /// Closes and drops the cloud-save client's transport (last at quit).
        std::function<void()> closeCloudSave;
        /// Sets a shader-global float (the renderer's).
        std::function<void(const char* name, float value)> setShaderGlobal;
    };

    static constexpr double kPhysicsStepSeconds = 0.1;
    static constexpr std::chrono::milliseconds kQuitWait{1000};

    static void SetServices(Services services);

    /// True until the first manager has finished its creation steps.
    static bool firstInit;
    /// The most recently created manager.
    static engine::Ref<MyFrameworksManager> myFrameworksManager;
    /// The clock's date and time at the first creation; the store's free-DNA offer counts from it.
    static std::chrono::system_clock::time_point lastFreeGoldTime;

    void OnCreated() override;
    void OnFrame() override;
    void OnQuit() override;

    /// The reasons passed to `CloseProcess`.
    enum class CloseType { ANR = 0, TimeToClose = 1, InUpdate = 2, ReopenProcess = 3, ServerDestroy = 4, ReloadTime = 5 };

    /// Process-wide run flag; read freely, cleared only through `ClearActive`.
    static std::atomic<bool> active;

    /// Creates a thread named `name` that runs `body` and starts it at once. Throws
    /// std::system_error when the system refuses; the caller handles that.
    static void StartThread(std::function<void()> body, const std::string& name);

    /// Clears `active` and wakes every loop sleeping in `SleepWhileActive`. Main thread, at quit.
    static void ClearActive();

    /// Waits for every thread started through `StartThread`. Call after `ClearActive`.
    static void JoinThreads();

    /// Number of started threads whose body has not returned yet.
    static int RunningThreads();

    /// Sleeps up to `duration`, waking early when `active` is cleared; answers `active`.
    /// Worker loops use it so that quitting does not wait a whole period for them.
    static bool SleepWhileActive(std::chrono::milliseconds duration);

    /// Has no effect; the session layer calls it when it gives up on a connection.
    static void CloseProcess(CloseType closeType, bool force);
};

}  // namespace MyFramework
