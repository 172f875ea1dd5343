#include "engine/core/caught_exceptions.h"

#include "platform/log/log_sink.h"

#include <exception>
#include <string>

namespace engine {
namespace {

CaughtExceptionHook& Hook() {
    static CaughtExceptionHook hook;
    return hook;
}

std::string CurrentExceptionText() {
    try {
        throw;
    } catch (const std::exception& error) {
        return error.what();
    } catch (...) {
        return "an exception that is not a std::exception";
    }
}

}  // namespace

void SetCaughtExceptionHook(CaughtExceptionHook hook) { Hook() = std::move(hook); }

void ReportCaughtException(std::string_view where) noexcept {
    try {
        std::string what = CurrentExceptionText();
        std::string line = "exception in ";
        line.append(where).append(": ").append(what);
        platform::LogError("engine", line);
        if (Hook()) Hook()(where, what);
    } catch (...) {
        // Reporting must never throw out of the net itself; a failing hook or log is dropped.
    }
}

}  // namespace engine
