#pragma once
/// `Runtime`: the engine's frame loop and scene runtime, one per process (game or server).
/// It owns the frame time, the world and the registered scenes, and runs one frame at a time:
///
///   1. time: wait for the frame cap, measure the frame, add its game time to the physics
///      accumulator;
///   2. OnStart of the components that run for the first time;
///   3. as many fixed physics steps as the accumulator holds: OnPhysicsStep, the physics
///      world's Step, the 3D trigger pairs (collider.h), the tasks waiting for a physics step;
///   4. OnFrame;
///   5. tasks (next frame, seconds, delayed calls, conditions);
///   6. OnLateFrame;
///   7. destruction of what was destroyed during the frame;
///   8. a requested scene change.
///
/// Scenes are builder functions registered by build index. Loading one destroys every object
/// not kept across loads (`DontDestroyOnLoad`) and runs the builder. Without a window the same
/// loop runs the server (see `RunUntilStopped`). Main thread only, except `RequestQuit`.

#include "engine/runtime/physics_world.h"
#include "engine/runtime/scene_load.h"
#include "engine/scene/world.h"
#include "engine/time/clock.h"
#include "engine/time/frame_time.h"

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// Builds a scene's objects into the world.
using SceneBuilder = std::function<void(World& world)>;

class Runtime {
public:
    /// The clock must outlive the runtime. Becomes `Current()` until destroyed.
    explicit Runtime(Clock& clock);
    /// Sends nothing: call `Quit` first for an orderly end. Destroys every object.
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// The runtime of this process; throws std::logic_error when there is none.
    static Runtime& Current();
    static bool Exists();

    FrameTime& Time() { return time_; }
    World& GetWorld() { return world_; }

    /// Runs one frame (the phases above).
    void RunFrame();
    /// Runs frames until `Quit` is asked for or `stop` becomes true, then quits.
    void RunUntilStopped(const std::atomic<bool>& stop);

    // Scenes.
    void RegisterScene(int buildIndex, std::string name, SceneBuilder builder);
    bool HasScene(int buildIndex) const { return scenes_.count(buildIndex) != 0; }
    /// Changes scene at the end of the current frame (at once when called outside a frame).
    /// An unknown index is logged and changes nothing; returns false then.
    bool LoadScene(int buildIndex);
    /// A background change; nullptr (and a log line) for an unknown index.
    std::shared_ptr<SceneLoad> LoadSceneAsync(int buildIndex);
    /// -1 before the first scene.
    int ActiveSceneIndex() const { return activeScene_; }
    std::string ActiveSceneName() const;

    void SetPhysicsWorld(PhysicsWorld* physics) { physics_ = physics; }
    /// The simulation the loop steps, or nullptr.
    PhysicsWorld* GetPhysicsWorld() const { return physics_; }

    /// The application went to the background (true) or came back (false): OnPause to all.
    void SetPaused(bool paused);
    bool Paused() const { return paused_; }

    /// Asks the loop to end after the current frame; safe from any thread.
    void RequestQuit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }
    /// Ends the run: OnQuit to every running component, then every object is destroyed.
    /// Done once; later calls do nothing.
    void Quit();

private:
    struct SceneEntry {
        std::string name;
        SceneBuilder builder;
    };

    void ActivateScene(int buildIndex);
    void AdvanceSceneLoads();
    void RunPhysicsSteps();

    FrameTime time_;
    World world_;
    std::map<int, SceneEntry> scenes_;
    std::vector<std::shared_ptr<SceneLoad>> loads_;
    int pendingScene_ = -1;
    int activeScene_ = -1;
    PhysicsWorld* physics_ = nullptr;
    bool inFrame_ = false;
    bool paused_ = false;
    bool quitDone_ = false;
    std::atomic<bool> quitRequested_{false};
};

}  // namespace engine
