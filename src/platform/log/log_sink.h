#pragma once
/// The lowest layers' way to report a recoverable failure or an event: one line that starts with
/// the module's name. By default lines go to stderr; the game's debug log installs itself as the
/// sink at start so that they land in its file and console. Thread-safe: may be called from any
/// thread, and from inside the sink itself (a nested call goes to stderr instead of deadlocking).

#include <functional>
#include <string_view>

namespace platform {

enum class LogLevel { Info, Warning, Error };

using LogSinkFunction = std::function<void(LogLevel level, std::string_view module, std::string_view message)>;

/// Replaces the sink; an empty function restores stderr.
void SetLogSink(LogSinkFunction sink);

/// Writes "module: message" to the sink.
void Log(LogLevel level, std::string_view module, std::string_view message);

inline void LogInfo(std::string_view module, std::string_view message) { Log(LogLevel::Info, module, message); }
inline void LogWarning(std::string_view module, std::string_view message) { Log(LogLevel::Warning, module, message); }
inline void LogError(std::string_view module, std::string_view message) { Log(LogLevel::Error, module, message); }

}  // namespace platform
