/*
 * Keeps started coroutines in reusable states and resumes each when its wait is over. Start runs a
 * task up to its first wait; there TaskWaitAwaiter calls Suspend, which records the wait, and
 * RunFrame or RunPhysicsStep later resumes the task through Step. Ended and stopped tasks both go
 * through Finish, which frees the coroutine and makes old handles stale. order_ holds the indices
 * in the order the tasks were started, with holes while a walk is in progress.
 */
#include "engine/tasks/task_scheduler.h"

#include "engine/core/caught_exceptions.h"
#include "engine/time/frame_time.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

constexpr std::uint32_t kHole = std::numeric_limits<std::uint32_t>::max();

}  // namespace

bool TaskHandle::Running() const { return scheduler_ != nullptr && scheduler_->Running(index_, generation_); }

void TaskHandle::Stop() const {
    if (scheduler_ != nullptr) scheduler_->Stop(index_, generation_);
}

// A sub-task takes over the state pointer of the task awaiting it, so a wait at any depth is
// recorded in the one state of the started task.
void TaskWaitAwaiter::await_suspend(Task::Handle task) {
    TaskState* state = task.promise().state;
    state->scheduler->Suspend(*state, *this, task);
}

TaskScheduler::~TaskScheduler() { StopAll(); }

// Runs the first step before returning. An exception in that step goes to the caller; one in a
// later step is reported by Step.
TaskHandle TaskScheduler::Start(Task task, const Component* owner, std::string ownerName) {
    Task::Handle root = task.Take();
    if (!root) return {};
    std::uint32_t index;
    if (!free_.empty()) {
        index = free_.back();
        free_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(states_.size());
        // Each state has its own allocation, because promises keep a pointer to it and must not be
        // left dangling when states_ grows.
        states_.push_back(std::make_unique<TaskState>());
    }
    TaskState& state = *states_[index];
    state.index = index;
    state.root = root;
    state.leaf = root;
    state.owner = owner;
    state.ownerName = std::move(ownerName);
    state.active = true;
    state.stopRequested = false;
    state.scheduler = this;
    root.promise().state = &state;
    order_.push_back(index);
    ++active_;
    TaskHandle handle(this, index, state.generation);

    // While this is set, a stop is only noted: a coroutine must not be destroyed while it is
    // executing.
    state.running = true;
    root.resume();
    state.running = false;
    if (root.done()) {
        // Copied out first, as the promise that holds it goes away with the coroutine in Finish.
        std::exception_ptr error = root.promise().error;
        Finish(state);
        if (error) std::rethrow_exception(error);
        return handle;
    }
    if (state.stopRequested) Finish(state);
    return handle;
}

void TaskScheduler::Suspend(TaskState& state, const TaskWaitAwaiter& awaiter, Task::Handle leaf) {
    state.leaf = leaf;
    state.wait = awaiter.wait;
    // No wait ends in the frame it began: a Seconds(0) awaited in frame 10 is over in frame 11 at
    // the earliest.
    state.readyFrame = time_.FrameCount() + 1;
    state.condition = awaiter.condition;
    switch (awaiter.wait) {
        case TaskWait::GameTime: state.readyTime = time_.Time() + awaiter.seconds; break;
        case TaskWait::RealTime: state.readyTime = time_.RealTime() + awaiter.seconds; break;
        default: state.readyTime = 0.0; break;
    }
}

bool TaskScheduler::Ready(const TaskState& state) const {
    if (time_.FrameCount() < state.readyFrame) return false;
    switch (state.wait) {
        case TaskWait::Frame: return true;
        // Such tasks are resumed by RunPhysicsStep, never by the frame walk.
        case TaskWait::PhysicsStep: return false;
        case TaskWait::GameTime: return time_.Time() >= state.readyTime;
        case TaskWait::RealTime: return time_.RealTime() >= state.readyTime;
        case TaskWait::Condition: return state.condition();
    }
    return false;
}

void TaskScheduler::Step(TaskState& state) {
    state.running = true;
    // Resumes the innermost coroutine. When a sub-task ends, control passes straight on to the one
    // awaiting it, so this single call can run to the end of the root.
    state.leaf.resume();
    state.running = false;
    if (state.root.done()) {
        if (std::exception_ptr error = state.root.promise().error) {
            try {
                std::rethrow_exception(error);
            } catch (...) {
                ReportCaughtException("a task of " + state.ownerName);
            }
        }
        Finish(state);
    } else if (state.stopRequested) {
        Finish(state);
    }
}

void TaskScheduler::RunFrame() {
    ++walking_;
    // The count is fixed up front, so tasks started during the walk wait for the next one.
    for (std::size_t i = 0, count = order_.size(); i < count; ++i) {
        std::uint32_t index = order_[i];
        if (index == kHole) continue;
        TaskState& state = *states_[index];
        if (!state.active || state.running) continue;
        bool ready = false;
        try {
            ready = Ready(state);
        } catch (...) {
            // The place is named only when something is caught: most frames ask every task.
            ReportCaughtException("the wait condition of a task of " + state.ownerName);
            Finish(state);
            continue;
        }
        if (ready) Step(state);
    }
    if (--walking_ == 0) Compact();
}

void TaskScheduler::RunPhysicsStep() {
    ++walking_;
    for (std::size_t i = 0, count = order_.size(); i < count; ++i) {
        std::uint32_t index = order_[i];
        if (index == kHole) continue;
        TaskState& state = *states_[index];
        // readyFrame is not consulted, so a task can advance at every physics step, even several
        // within one frame.
        if (state.active && !state.running && state.wait == TaskWait::PhysicsStep) {
            Step(state);
        }
    }
    if (--walking_ == 0) Compact();
}

void TaskScheduler::Finish(TaskState& state) {
    if (!state.active) return;
    state.active = false;
    state.stopRequested = false;
    // Makes the handles given out so far stale before the index is reused: a handle with
    // generation 3 no longer matches once the state is at 4. Zero is skipped on wrapping round.
    ++state.generation;
    if (state.generation == 0) state.generation = 1;
    --active_;
    std::uint32_t index = state.index;
    auto position = std::find(order_.begin(), order_.end(), index);
    if (position != order_.end()) *position = kHole;
    free_.push_back(index);
    // The state is emptied before the coroutine is destroyed, since a task started by one of its
    // locals' destructors may take this very index.
    Task::Handle root = std::exchange(state.root, {});
    state.leaf = {};
    state.condition = nullptr;
    state.owner = nullptr;
    root.destroy();  // last: destructors of the task's locals may start or stop other tasks
    if (walking_ == 0) Compact();
}

void TaskScheduler::Compact() {
    std::erase(order_, kHole);
}

void TaskScheduler::Stop(std::uint32_t index, std::uint32_t generation) {
    if (index >= states_.size()) return;
    TaskState& state = *states_[index];
    if (!state.active || state.generation != generation) return;
    if (state.running) {
        state.stopRequested = true;
    } else {
        Finish(state);
    }
}

bool TaskScheduler::Running(std::uint32_t index, std::uint32_t generation) const {
    return index < states_.size() && states_[index]->active && states_[index]->generation == generation;
}

void TaskScheduler::StopOwnedBy(const Component* owner) {
    if (active_ == 0) return;  // the common case, met for every component switched off
    for (auto& state : states_) {
        if (!state->active || state->owner != owner) continue;
        // A component may switch itself off from within its own task; that task then ends when its
        // current step returns.
        if (state->running) {
            state->stopRequested = true;
        } else {
            Finish(*state);
        }
    }
}

void TaskScheduler::StopAll() {
    for (auto& state : states_) {
        if (!state->active) continue;
        if (state->running) {
            state->stopRequested = true;
        } else {
            Finish(*state);
        }
    }
}

}  // namespace engine
