#pragma once
/// `Task`: a C++20 coroutine owned by a component, for behaviour that spans frames:
///
///     Task BurstingBubble::Burst() {
///         co_await Seconds(0.5);         // game time: follows the time scale
///         spray->Play();
///         co_await NextFrame();
///         co_await FadeOut();            // another Task, run to its end as a step of this one
///     }
///     ...  StartTask(Burst());
///
/// Waits: `NextFrame()`, `NextPhysicsStep()`, `Seconds(s)` (scaled game time), `RealSeconds(s)`
/// (unaffected by the time scale), `WaitUntil(condition)` (checked once a frame), another `Task`
/// (`co_await SubTask()`), or a started task's `TaskHandle` (waits until it has ended).
/// A task does nothing until `Component::StartTask` takes it; from then its owner's world steps
/// it, and stops it (destroying its frame, so its locals are released) when the owner's object
/// is deactivated or the owner destroyed. An exception that leaves a task ends it and is
/// reported like one from any callback. Main thread only.


#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct TaskState;
class TaskScheduler;

class Task {
public:
    struct promise_type {
        TaskState* state = nullptr;
        std::coroutine_handle<> continuation;
        std::exception_ptr error;

        Task get_return_object() { return Task(std::coroutine_handle<promise_type>::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct FinalAwaiter {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> self) noexcept {
                auto next = self.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        FinalAwaiter final_suspend() noexcept { return {}; }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Task(Task&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Task& operator=(Task&& other) noexcept {
        if (this != &other) {
            Release();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Task(const Task&) = delete;
    Task& operator=(const Task&) = delete;
    ~Task() { Release(); }

    /// Runs this task inside the awaiting one, to its end; its exception passes to the awaiter.
    auto operator co_await() && noexcept {
        struct Awaiter {
            Handle child;
            bool await_ready() noexcept { return !child || child.done(); }
            std::coroutine_handle<> await_suspend(Handle parent) noexcept {
                child.promise().state = parent.promise().state;
                child.promise().continuation = parent;
                return child;
            }
            void await_resume() {
                if (child && child.promise().error) std::rethrow_exception(child.promise().error);
            }
        };
        return Awaiter{handle_};
    }

    /// Hands the coroutine frame over (to the scheduler).
    Handle Take() noexcept { return std::exchange(handle_, {}); }

private:
    explicit Task(Handle handle) : handle_(handle) {}
    void Release() noexcept {
        if (handle_) handle_.destroy();
        handle_ = {};
    }

    Handle handle_;
};

/// What a suspended task waits for.
enum class TaskWait : std::uint8_t { Frame, PhysicsStep, GameTime, RealTime, Condition };

/// Names a started task. Empty (default) handles name nothing. Cheap to copy; it does not own
/// the task, and reads as not running once the task has ended or been stopped.
class TaskHandle {
public:
    TaskHandle() = default;
    TaskHandle(TaskScheduler* scheduler, std::uint32_t index, std::uint32_t generation)
        : scheduler_(scheduler), index_(index), generation_(generation) {}

    bool Running() const;
    /// Stops the task (its frame is destroyed now, or right after its current step). Stopping
    /// one that has ended does nothing.
    void Stop() const;

    auto operator co_await() const;

private:
    TaskScheduler* scheduler_ = nullptr;
    std::uint32_t index_ = 0;
    std::uint32_t generation_ = 0;
};

/// The waits. Each makes the awaiting task's state record what it waits for.
struct TaskWaitAwaiter {
    TaskWait wait;
    double seconds = 0.0;
    std::function<bool()> condition;

    bool await_ready() const noexcept { return false; }
    void await_suspend(Task::Handle task);
    void await_resume() const noexcept {}
};

inline TaskWaitAwaiter NextFrame() { return {TaskWait::Frame}; }
inline TaskWaitAwaiter NextPhysicsStep() { return {TaskWait::PhysicsStep}; }
inline TaskWaitAwaiter Seconds(double seconds) { return {TaskWait::GameTime, seconds}; }
inline TaskWaitAwaiter RealSeconds(double seconds) { return {TaskWait::RealTime, seconds}; }
/// Resumes in the first frame (from the next on) in which `condition` answers true.
inline TaskWaitAwaiter WaitUntil(std::function<bool()> condition) {
    return {TaskWait::Condition, 0.0, std::move(condition)};
}

inline auto TaskHandle::operator co_await() const {
    TaskHandle awaited = *this;
    return WaitUntil([awaited] { return !awaited.Running(); });
}

}  // namespace engine
