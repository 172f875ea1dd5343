#include "platform/services/analytics.h"

#include "platform/log/log_sink.h"

namespace platform::analytics {

void LogEvent(std::string_view event) { LogInfo("Analytics", event); }

}  // namespace platform::analytics
