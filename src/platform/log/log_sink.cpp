#include "platform/log/log_sink.h"

#include <cstdio>
#include <memory>
#include <mutex>

namespace platform {
namespace {

std::mutex sinkMutex;
std::shared_ptr<const LogSinkFunction> currentSink;
thread_local bool insideSink = false;

void WriteToStderr(LogLevel level, std::string_view module, std::string_view message) {
    const char* tag = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    std::fprintf(stderr, "[%s] %.*s: %.*s\n", tag, static_cast<int>(module.size()), module.data(),
                 static_cast<int>(message.size()), message.data());
}

}  // namespace

void SetLogSink(LogSinkFunction sink) {
    std::lock_guard lock(sinkMutex);
    currentSink = sink ? std::make_shared<const LogSinkFunction>(std::move(sink)) : nullptr;
}

void Log(LogLevel level, std::string_view module, std::string_view message) {
    std::shared_ptr<const LogSinkFunction> sink;
    {
        std::lock_guard lock(sinkMutex);
        sink = currentSink;
    }
    if (!sink || insideSink) {
        WriteToStderr(level, module, message);
        return;
    }
    insideSink = true;
    try {
        (*sink)(level, module, message);
    } catch (...) {
        WriteToStderr(level, module, message);
    }
    insideSink = false;
}

}  // namespace platform
