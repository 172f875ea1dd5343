#pragma once
/// Game events for the analytics service. On this desktop build there is no such service: each
/// event goes to a receiver, the debug log once the framework routes it there, and until then
/// the lower layers' log ("Analytics: <event>"). Any thread.

#include <functional>
#include <string_view>

namespace platform::analytics {

using EventReceiver = std::function<void(std::string_view event)>;

/// Replaces the receiver; an empty function restores the lower layers' log.
void SetEventReceiver(EventReceiver receiver);

void LogEvent(std::string_view event);

}  // namespace platform::analytics
