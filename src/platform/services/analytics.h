#pragma once
/// Game events for the analytics service. On this desktop build there is no such service: each
/// event is one log line, "Analytics: <event>". Any thread.

#include <string_view>

namespace platform::analytics {

void LogEvent(std::string_view event);

}  // namespace platform::analytics
