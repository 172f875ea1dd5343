#include "framework/input/joy_log.h"

#include "platform/log/log_sink.h"

namespace MyFramework {

void JoyLogFull(std::string_view line) { platform::LogInfo("Joy", line); }

}  // namespace MyFramework
