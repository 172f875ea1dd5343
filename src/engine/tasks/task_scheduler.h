#pragma once
/// Steps the tasks of one world: those waiting for a frame, a time or a condition in the
/// frame's task phase, those waiting for a physics step after each step. Tasks are stepped in
/// the order they were started; a task started during a phase is first stepped in the next.
/// Owns every started task's coroutine frame. Main thread only.

#include "engine/tasks/task.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Component;
class FrameTime;

struct TaskState {
    Task::Handle root;
    Task::Handle leaf;  ///< the innermost awaited task, the one to resume
    const Component* owner = nullptr;
    std::string ownerName;  ///< for reports
    TaskWait wait = TaskWait::Frame;
    std::uint64_t readyFrame = 0;
    double readyTime = 0.0;
    std::function<bool()> condition;
    std::uint32_t index = 0;
    std::uint32_t generation = 1;
    bool active = false;
    bool running = false;
    bool stopRequested = false;
    TaskScheduler* scheduler = nullptr;
};

class TaskScheduler {
public:
    explicit TaskScheduler(const FrameTime& time) : time_(time) {}
    ~TaskScheduler();
    TaskScheduler(const TaskScheduler&) = delete;
    TaskScheduler& operator=(const TaskScheduler&) = delete;

    /// Takes the task, runs its first step and keeps it if it is not finished. An exception
    /// from the first step is passed to the caller.
    TaskHandle Start(Task task, const Component* owner, std::string ownerName);

    /// The frame's task phase.
    void RunFrame();
    /// After a physics step.
    void RunPhysicsStep();

    void Stop(std::uint32_t index, std::uint32_t generation);
    bool Running(std::uint32_t index, std::uint32_t generation) const;
    void StopOwnedBy(const Component* owner);
    void StopAll();

    /// Tasks started and not yet ended.
    std::size_t Count() const { return active_; }

    /// Called by a wait as its task suspends.
    void Suspend(TaskState& state, const TaskWaitAwaiter& awaiter, Task::Handle leaf);

private:
    bool Ready(const TaskState& state) const;
    void Step(TaskState& state);
    void Finish(TaskState& state);
    void Compact();

    const FrameTime& time_;
    std::vector<std::unique_ptr<TaskState>> states_;
    std::vector<std::uint32_t> free_;
    std::vector<std::uint32_t> order_;  ///< indices of active tasks, in start order
    std::size_t active_ = 0;
    int walking_ = 0;
};

}  // namespace engine
