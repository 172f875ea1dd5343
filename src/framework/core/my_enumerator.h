#pragma once
/// A resumable task of the dispatcher: an enumerator whose every step yields a whole number that
/// says when its next step is due: 0 the next frame, -1 the next physics step, n > 0 after n
/// seconds. Write one as a coroutine that returns `MyRoutine`:
///
///     MyFramework::MyRoutine Blink(Ref<Image> image) {
///         image->SetAlpha(0);
///         co_yield 1;                 // one second later
///         image->SetAlpha(1);
///         co_yield MyCorutine::UpdateFrame;
///     }
///
/// The dispatcher holds tasks by `std::shared_ptr<MyEnumerator>`; that pointer is the task's
/// identity for `StopCoroutine`. Main thread only.

#include <coroutine>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>
#include <utility>

namespace MyFramework {

class MyEnumerator {
public:
    virtual ~MyEnumerator() = default;
    /// Runs the next step; false when the task has run to its end. A step's exception passes on.
    virtual bool MoveNext() = 0;
    /// The value the last step yielded.
    virtual std::int32_t Current() const = 0;
    /// The task's text form, for the log.
    virtual std::string ToString() const { return "MyEnumerator"; }
};

using EnumeratorRef = std::shared_ptr<MyEnumerator>;

class MyRoutine final : public MyEnumerator {
public:
    struct promise_type {
        std::int32_t current = 0;
        std::exception_ptr error;

        MyRoutine get_return_object() { return MyRoutine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        std::suspend_always yield_value(std::int32_t value) noexcept {
            current = value;
            return {};
        }
        void return_void() noexcept {}
        void unhandled_exception() noexcept { error = std::current_exception(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    MyRoutine(MyRoutine&& other) noexcept : handle_(std::exchange(other.handle_, {})), name_(std::move(other.name_)) {}
    MyRoutine& operator=(MyRoutine&&) = delete;
    MyRoutine(const MyRoutine&) = delete;
    ~MyRoutine() override {
        if (handle_) handle_.destroy();
    }

    bool MoveNext() override {
        if (!handle_ || handle_.done()) return false;
        handle_.resume();
        if (auto error = std::exchange(handle_.promise().error, nullptr)) std::rethrow_exception(error);
        return !handle_.done();
    }
    std::int32_t Current() const override { return handle_ ? handle_.promise().current : 0; }
    std::string ToString() const override { return name_; }

    /// Gives the task a name for the log ("UpdateCoroutine Exception <name>").
    MyRoutine&& Named(std::string name) && {
        name_ = std::move(name);
        return std::move(*this);
    }

private:
    explicit MyRoutine(Handle handle) : handle_(handle) {}
    Handle handle_;
    std::string name_ = "MyRoutine";
};

}  // namespace MyFramework
