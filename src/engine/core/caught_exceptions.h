#pragma once
/// The safety net under every callback the engine makes into game code. An exception that
/// escapes a callback is caught here, written to the log as one line ("engine: ...") and the
/// frame goes on. It is a net, not control flow: a hook lets the test harness fail any test in
/// which an exception reached it unexpectedly. Main thread only.

#include <functional>
#include <string_view>

namespace engine {

/// Called after the log line, with where the exception was caught and its message.
using CaughtExceptionHook = std::function<void(std::string_view where, std::string_view what)>;

/// Replaces the hook; an empty function removes it.
void SetCaughtExceptionHook(CaughtExceptionHook hook);

/// Logs the exception being handled (call only inside a catch block) and calls the hook.
void ReportCaughtException(std::string_view where) noexcept;

/// Runs `body`, reporting instead of passing on anything it throws. Returns false if it threw.
template <class Body>
bool RunGuarded(std::string_view where, Body&& body) noexcept {
    try {
        body();
        return true;
    } catch (...) {
        ReportCaughtException(where);
        return false;
    }
}

}  // namespace engine
