/*
 * Drives the frame loop, the fixed physics steps and the scene changes of the process's one
 * runtime. RunFrame marks itself in progress, so a LoadScene call from inside a frame is only
 * noted, and AdvanceSceneLoads carries it out once destroyed objects are flushed. Background loads
 * wait in a queue that is served at the same point.
 */
#include "engine/runtime/runtime.h"

#include "engine/core/caught_exceptions.h"
#include "engine/physics3d/collider.h"
#include "platform/log/log_sink.h"

#include <stdexcept>

namespace engine {
namespace {

Runtime* current = nullptr;

constexpr float kLoadedProgress = 0.9f;

}  // namespace

Runtime::Runtime(Clock& clock) : time_(clock), world_(time_) {
    // Throwing here leaves `current` on the first runtime, because no destructor runs for an
    // object whose constructor threw.
    if (current != nullptr) throw std::logic_error("engine: a second runtime in one process");
    current = this;
}

Runtime::~Runtime() {
    // The objects go while `current` is still set, so code that runs during their destruction can
    // still call Current().
    world_.DestroyAll();
    if (current == this) current = nullptr;
}

Runtime& Runtime::Current() {
    if (current == nullptr) throw std::logic_error("engine: no runtime");
    return *current;
}

bool Runtime::Exists() { return current != nullptr; }

void Runtime::RunFrame() {
    inFrame_ = true;
    time_.BeginFrame();
    world_.RunStarts();
    RunPhysicsSteps();
    world_.RunFrame();
    world_.Tasks().RunFrame();
    world_.RunLateFrame();
    world_.FlushDestroyed();
    inFrame_ = false;
    AdvanceSceneLoads();
}

void Runtime::RunPhysicsSteps() {
    while (time_.TakePhysicsStep()) {
        time_.SetInPhysicsStep(true);
        world_.RunPhysicsStep();
        if (physics_ != nullptr) {
            RunGuarded("the physics step", [&] { physics_->Step(static_cast<float>(time_.FixedStep())); });
        }
        RunGuarded("the 3D triggers", [&] { Physics3D::UpdateTriggers(world_); });
        world_.Tasks().RunPhysicsStep();
        time_.SetInPhysicsStep(false);
    }
}

void Runtime::RunUntilStopped(const std::atomic<bool>& stop) {
    while (!quitRequested_ && !stop) RunFrame();
    Quit();
}

void Runtime::RegisterScene(int buildIndex, std::string name, SceneBuilder builder) {
    scenes_[buildIndex] = {std::move(name), std::move(builder)};
}

bool Runtime::LoadScene(int buildIndex) {
    if (!HasScene(buildIndex)) {
        platform::LogError("engine", "no scene with build index " + std::to_string(buildIndex));
        return false;
    }
    if (inFrame_) {
        // A later request in the same frame overwrites this one, so only the last is carried out.
        pendingScene_ = buildIndex;
    } else {
        ActivateScene(buildIndex);
    }
    return true;
}

std::shared_ptr<SceneLoad> Runtime::LoadSceneAsync(int buildIndex) {
    if (!HasScene(buildIndex)) {
        platform::LogError("engine", "no scene with build index " + std::to_string(buildIndex));
        return nullptr;
    }
    auto load = std::make_shared<SceneLoad>(buildIndex);
    loads_.push_back(load);
    return load;
}

std::string Runtime::ActiveSceneName() const {
    auto found = scenes_.find(activeScene_);
    return found == scenes_.end() ? std::string() : found->second.name;
}

void Runtime::AdvanceSceneLoads() {
    if (pendingScene_ >= 0) {
        int index = std::exchange(pendingScene_, -1);
        ActivateScene(index);
    }
    // Background loads complete one at a time, in the order they were asked for.
    if (loads_.empty()) return;
    SceneLoad& load = *loads_.front();
    // A load requested during frame 1 reaches 0.9 at the end of that frame and is activated at the
    // end of frame 2 if allowed. One queued behind it reaches 0.9 at the end of frame 3. A load
    // that is held back also holds up those behind it.
    if (load.progress_ < kLoadedProgress) {
        load.progress_ = kLoadedProgress;
        return;
    }
    if (!load.allowSceneActivation) return;
    // This copy keeps the load alive once it leaves the queue. It leaves before the builder runs,
    // as the builder may itself call LoadSceneAsync and grow the vector.
    auto finished = loads_.front();
    loads_.erase(loads_.begin());
    ActivateScene(finished->buildIndex_);
    finished->progress_ = 1.0f;
    finished->done_ = true;
}

void Runtime::ActivateScene(int buildIndex) {
    world_.DestroySceneObjects();
    // Set before the builder runs, so a builder that asks for the active scene gets its own.
    activeScene_ = buildIndex;
    const SceneEntry& scene = scenes_.at(buildIndex);
    RunGuarded("the builder of scene " + scene.name, [&] { scene.builder(world_); });
}

void Runtime::SetPaused(bool paused) {
    if (paused_ == paused) return;
    paused_ = paused;
    world_.SendPause(paused);
}

void Runtime::Quit() {
    if (quitDone_) return;
    // Set before the messages go out, so a Quit call made from a quit handler returns at once.
    quitDone_ = true;
    world_.SendQuit();
    world_.DestroyAll();
}

}  // namespace engine
